// Builds a scene's world in the stand-in: one component per object, with the
// model data the platform's interfaces answer from and the interfaces it is
// denied; the tooltip items, constructed as the markup code constructs them;
// and the platform's environment. The data is checked as it is filled in.
#ifndef ModelBuilder_h
#define ModelBuilder_h

#include "QOR2DBoundingBox.h"
#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"
#include "Reports.h"
#include "SceneLoader.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kevhost {

// The world's objects and tooltip items by id.
using ObjectIndex = std::unordered_map<std::string_view, QORBaseUnknown*>;

bool IsLateType(const std::string& name);
// A plane written as {"origin": [x, y, z], "u": [...], "v": [...]}.
QORMathPlane ScenePlane(const Node& n);
// A box written as [xmin, xmax, ymin, ymax] in single precision; null: the empty box.
QOR2DBoundingBox SceneBox(const Node& n);

class World {
 public:
  // Throws SceneError, with nothing left behind in the stand-in.
  World(const Scene& scene, bool developmentStage);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The object or tooltip item of this id, or null.
  QORBaseUnknown* Find(const std::string& id) const;
  // The scene id of an object the module handed out, or "?" for one the scene did not make.
  std::string IdOf(QORBaseUnknown* object) const;
  // What the tooltip items' constructors reported, for each item that reported anything.
  const std::vector<ConstructionReports>& Construction() const { return _construction; }

 private:
  void Teardown();
  void BuildObjects(const Scene& scene);
  void BuildTooltips(const Scene& scene);
  void Keep(const std::string& id, QORBaseUnknown* made);
  void ApplyEnvironment(const EnvironmentSpec& env, bool developmentStage);
  void ApplyEditor(const EnvironmentSpec& env);
  void SetVariables(const std::map<std::string, std::string>& variables);
  void RestoreVariables();

  // In scene order; a deque, so that the ids stay where _byId sees them.
  std::deque<std::pair<std::string, QORBaseUnknown_var>> _items;
  ObjectIndex _byId;
  // The host's own environment, given back when the world goes.
  std::vector<std::pair<std::string, std::string>> _savedVariables;
  std::vector<std::string> _touchedVariables;
  std::vector<ConstructionReports> _construction;
};

}  // namespace kevhost

#endif
