// A scene as plain data: the annotation objects, tooltip items and drafting
// views to put in front of the module, the platform's environment, and the
// requests to make, everything named as the scene names it. Loading checks
// the scene's own structure: types and counts of values, keys, ids and what
// refers to them. What needs the module and the platform (late types,
// interfaces, tooltip kinds, operations and their arguments, model data)
// is checked when the scene is bound to them.
#ifndef Scene_h
#define Scene_h

#include "SceneIds.h"
#include "SceneNode.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

struct ObjectSpec {
  std::string id;
  std::string lateType;
  std::vector<std::string> lacks;  // interfaces the object is denied
  // Model data, slot by slot, in the scene's values; kNone when not given.
  uint32_t data = SceneTape::kNone;
  // Where a drafting view's frame lies on the sheet, for the picture:
  // xmin, xmax, ymin, ymax; none when not given.
  std::optional<std::array<double, 4>> frame;
  ScenePlace path;
};

struct TooltipSpec {
  std::string id;
  std::string kind;
  std::string title, comment, linkText;
  std::string link;  // id of the linked object, or empty for none
  ScenePlace path;
};

struct RequestSpec {
  // Views into the scene's strings, which live as long as the scene.
  std::string_view object, interface, operation;
  uint32_t number;  // the object's or tooltip item's, as the scene's ids number them
  // In the scene's arguments (which outlive its values); kNone when not given.
  uint32_t args = SceneTape::kNone;
  ScenePlace path;
};

struct EnvironmentSpec {
  std::map<std::string, std::string> variables;
  std::optional<std::string> workshop, workbench;
  // Repositories by name, their integer attributes by name.
  std::map<std::string, std::map<std::string, std::vector<int>>> settings;
  bool editor = true;
  std::string activeObject;            // the editor's active path leads to it; empty for none
  std::vector<std::string> selection;  // the objects selected, each by a path of its own
  std::map<std::string, std::string>
      headers;              // command header ids the session knows, and the object behind each
  bool openService = true;  // whether the session has a PLM open service
  int32_t openObjectsResult = 0;
};

struct Scene {
  std::string name;  // as messages and output name it
  // The strings of the scene, which its ids and names are views into.
  std::unique_ptr<SceneStrings> strings = std::make_unique<SceneStrings>();
  // The values the objects' data point into, until the scene is bound.
  std::unique_ptr<SceneTape> values;
  // A copy of each request's arguments, until the scene is bound.
  std::unique_ptr<SceneTape> args = std::make_unique<SceneTape>(*strings);
  // The object's data; the request's arguments (none when not
  // given), each at its path, in the scene named by `name`.
  Node Data(const ObjectSpec& object) const;
  std::optional<Node> Args(const RequestSpec& request) const;
  void ReleaseValues();

  EnvironmentSpec environment;
  double sheetSize[2] = {420, 297};
  std::vector<ObjectSpec> objects;
  std::vector<TooltipSpec> tooltips;
  std::vector<RequestSpec> requests;
  // The objects' ids, numbered as they come, then the tooltip items'.
  SceneIds ids;
  bool IsObject(std::string_view id) const;
};

// The scene in `text`, or a SceneError naming the place of the first fault.
// The text is let go as soon as it is read, before the loader makes
// anything of the values (where others hold it too, it stays theirs).
Scene LoadScene(std::shared_ptr<const std::string> text, std::string name);
Scene LoadScene(std::string text, std::string name);

// The scene that `kevhost run` runs when it is given none.
extern const char* const kDefaultScene;

}  // namespace kevhost

#endif
