// The request table: one row per (interface, operation) the drafting
// application or the markup code calls. Each row says how its arguments are
// read from the scene, calls the operation on the interface obtained from the
// object the way the platform obtains it (a typed handle cast through the
// object modeler), and writes the out values it filled.
#ifndef Requests_h
#define Requests_h

#include "QORBaseUnknown.h"
#include "Results.h"
#include "Scene.h"
#include "SceneNode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

class World;
class Args;

// Whether the scene has an object of this id.
using IsObject = std::function<bool(std::string_view)>;

// An argument of an operation: its name, and how its value is checked, as
// the row reads it (refused when of the wrong type or count, or naming no
// object of the scene).
struct ArgSpec {
  const char* name;
  void (*check)(const Node& value, const IsObject& isObject);
};

struct RequestRow {
  const OperationName* name;  // the interface as the platform names it, and the operation
  std::vector<ArgSpec> args;
  std::function<void(QORBaseUnknown* object, const Args& args, Answer& answer)> call;
  // The out value whose numbers are in single precision, if any, which
  // --expect compares as floats.
  const char* singleOut = nullptr;
};

bool HasRequestInterface(std::string_view interface);
// The interfaces a request may ask for, as a message lists them: "A, B or C".
std::string RequestInterfaceNames();
const RequestRow* FindRequestRow(std::string_view interface, std::string_view operation);
// Refuses an argument the row does not take, or of the wrong type or count,
// or naming an object that `isObject` does not know.
void CheckRequestArgs(const RequestRow& row, const Node& args, const IsObject& isObject);
// Carries out a checked request of the scene in its world, with its row,
// into `answer`, a default one: a large run's answers are filled where
// they stay.
void CarryOut(const Scene& scene, const RequestSpec& request, const RequestRow& row,
              const World& world, Answer& answer);

}  // namespace kevhost

#endif
