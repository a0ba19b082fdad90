// The model data a scene gives its objects, slot by slot: what the
// platform's interfaces answer from. Each slot belongs to the late types
// whose interfaces read it. A scene's data is read and checked once, when
// the scene is bound, into the platform's own structs; the world only hands
// them to its objects and sets the handles they hold.
#ifndef ModelData_h
#define ModelData_h

#include "QOR2DBoundingBox.h"
#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"
#include "Scene.h"
#include "SceneNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kevhost {

// Whether the stand-in makes components of this late type.
bool IsLateType(const std::string& name);

// A plane written as {"origin": [x, y, z], "u": [...], "v": [...]}.
QORMathPlane ScenePlane(const Node& n);
// A box written as [xmin, xmax, ymin, ymax] in single precision; null: the empty box.
QOR2DBoundingBox SceneBox(const Node& n);

// One kind of an object's data, read: the data, and how an object takes it
// over, where it lies.
struct SlotData {
  std::unique_ptr<QORModelData> data;
  void (*give)(QORModelObject& object, std::unique_ptr<QORModelData> data);
};

// An object of the scene that model data names: the handle in the data that
// holds it once the world has made it, and its number as the scene's ids
// number it.
struct ObjectReference {
  QORBaseUnknown_var* handle;
  uint32_t object;
};

// The model data of a scene's objects, read and checked, its handles null.
struct ModelSpec {
  std::vector<SlotData> slots;      // object after object, each object's in the scene's order
  std::vector<uint32_t> firstSlot;  // where each object's slots begin, and where the last ends
  std::vector<ObjectReference> references;
};

// Reads the model data of the scene's objects; throws SceneError at the
// first value that is wrong, or at a cycle of related objects that the
// module would follow without end. The scene's values are let go as they
// are read, so that the values and the data read are never held whole at
// once.
ModelSpec ReadModelData(Scene& scene);

}  // namespace kevhost

#endif
