// The request table: one row per (interface, operation) the drafting
// application or the markup code calls. Each row says how its arguments are
// read from the scene, calls the operation on the interface obtained from the
// object the way the platform obtains it (a typed handle cast through the
// object modeler), and writes the out values it filled.
#ifndef Requests_h
#define Requests_h

#include "QORBaseUnknown.h"
#include "SceneNode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

class World;
class Args;
struct RequestSpec;
struct Scene;

// Byte: an unsigned char, 0 to 255 (true and false read as 1 and 0).
// Objects: ids; Handles: ids or null, as a list of handles may hold.
enum class ArgKind { Int, Byte, Bool, Number, String, Box, Plane, Object, Objects, Handles };

struct ArgSpec {
  const char* name;
  ArgKind kind;
};

// What a request got back.
struct Answer {
  // The operation's result code; none for operations that answer a value
  // instead. E_NOINTERFACE when the object does not answer the interface.
  std::optional<int32_t> code;
  Json out = Json::object();  // null when the interface was not found
};

struct RequestRow {
  std::string interface;
  std::string operation;
  std::vector<ArgSpec> args;
  std::function<void(QORBaseUnknown* object, const Args& args, Answer& answer)> call;
};

bool HasRequestInterface(std::string_view interface);
const RequestRow* FindRequestRow(std::string_view interface, std::string_view operation);
// Refuses an argument the row does not take, or of the wrong type or count,
// or naming an object that `isObject` does not know.
void CheckRequestArgs(const RequestRow& row, const Node& args,
                      const std::function<bool(std::string_view)>& isObject);
// Carries out a checked request of the scene in its world.
Answer CarryOut(const Scene& scene, const RequestSpec& request, const World& world);

}  // namespace kevhost

#endif
