// A scene bound to the module and the platform, parse first, bind second:
// each object's late type and the interfaces it is denied, each tooltip
// item's kind, each request's row of the request table and its arguments,
// and the objects' model data, each read into typed data and checked.
#ifndef Binding_h
#define Binding_h

#include "BoundScene.h"

namespace kevhost {

// Throws SceneError at the first name that names nothing the module or the
// platform knows, at the first argument a request's operation does not
// take as given, and at the first model value that is wrong. It builds no
// world: a scene bound is a scene checked. The scene's values are let go.
BoundScene Bind(Scene scene);

}  // namespace kevhost

#endif
