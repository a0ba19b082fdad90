// The model data a scene gives its objects, slot by slot: what the
// platform's interfaces answer from. Each slot belongs to the late types
// whose interfaces read it, and is checked as it is filled in.
#ifndef ModelData_h
#define ModelData_h

#include "QOR2DBoundingBox.h"
#include "QORMath.h"
#include "QORModel.h"
#include "Scene.h"
#include "SceneNode.h"

#include <string>

namespace kevhost {

class World;

// Whether the stand-in makes components of this late type.
bool IsLateType(const std::string& name);

// A plane written as {"origin": [x, y, z], "u": [...], "v": [...]}.
QORMathPlane ScenePlane(const Node& n);
// A box written as [xmin, xmax, ymin, ymax] in single precision; null: the empty box.
QOR2DBoundingBox SceneBox(const Node& n);

// Fills the model data of the scene's objects, made already, from the scene;
// throws SceneError at the first value that is wrong, or at a cycle of
// related objects that the module would follow without end. The scene's
// values are let go as the objects are filled, so that the scene's values
// and the objects' data are never held whole at once.
void FillModelData(Scene& scene, const World& world);

}  // namespace kevhost

#endif
