// A scene bound to the module and the platform, parse first, bind second:
// each object's late type and the interfaces it is denied, each tooltip
// item's kind, each request's row of the request table and its arguments.
#ifndef Binding_h
#define Binding_h

#include "QORPlatformTypes.h"
#include "Scene.h"

#include <vector>

namespace kevhost {

struct RequestRow;
struct TooltipKind;

struct BoundScene {
  Scene scene;
  std::vector<std::vector<const IID*>> lacks;  // per object, the interfaces it is denied
  std::vector<const TooltipKind*> kinds;       // per tooltip item
  std::vector<const RequestRow*> rows;         // per request
};

// Throws SceneError at the first name that names nothing the module or the
// platform knows, and at the first argument a request's operation does not
// take as given.
BoundScene Bind(Scene scene);

}  // namespace kevhost

#endif
