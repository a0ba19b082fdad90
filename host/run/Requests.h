// The request table: one row per (interface, operation) the drafting
// application or the markup code calls. Each row says how its arguments are
// read from the scene as it is bound, calls the operation on the interface
// obtained from the object the way the platform obtains it (a typed handle
// cast through the object modeler), and writes the out values it filled.
#ifndef Requests_h
#define Requests_h

#include "BoundScene.h"
#include "QORBaseUnknown.h"
#include "Results.h"
#include "Scene.h"
#include "SceneNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

class World;

// An argument of an operation: its name, and how it is read into the row's
// arguments (refused when of the wrong type or count, or naming no object of
// the scene), each name given once, beside the member it fills.
struct ArgSpec {
  const char* name;
  void (*read)(const Node& value, const Scene& scene, RequestArgs& into);
};

struct RequestRow {
  const OperationName* name;  // the interface as the platform names it, and the operation
  std::vector<ArgSpec> args;
  // The row's arguments with none given, each at its default; and a new
  // such, for the arguments given to be read into.
  std::shared_ptr<const RequestArgs> defaults;
  std::shared_ptr<RequestArgs> (*make)();
  std::function<void(QORBaseUnknown* object, const RequestArgs& args, const World& world,
                     Answer& answer)>
      call;
  // The out value whose numbers are in single precision, if any, which
  // --expect compares as floats.
  const char* singleOut = nullptr;
};

// Every row, in the table's order: what a generator of scenes draws its
// requests from, so that an operation added to the table is drawn too.
std::vector<const RequestRow*> AllRequestRows();

bool HasRequestInterface(std::string_view interface);
// The interfaces a request may ask for, as a message lists them: "A, B or C".
std::string RequestInterfaceNames();
const RequestRow* FindRequestRow(std::string_view interface, std::string_view operation);
// The arguments given, read as the row reads them; refuses an argument the
// row does not take, or of the wrong type or count, or naming no object of
// the scene.
std::shared_ptr<const RequestArgs> ReadRequestArgs(const RequestRow& row, const Node& args,
                                                   const Scene& scene);
// Carries out the bound scene's request `index` in its world, into
// `answer`, a default one: a large run's answers are filled where they stay.
void CarryOut(const BoundScene& bound, size_t index, const World& world, Answer& answer);

}  // namespace kevhost

#endif
