// A bound scene's world in the stand-in: one component per object, with the
// model data the platform's interfaces answer from and the interfaces it is
// denied; the tooltip items, constructed as the markup code constructs them;
// and the platform's environment. The data is checked as it is filled in.
#ifndef World_h
#define World_h

#include "Binding.h"
#include "ModelData.h"
#include "QORVar.h"
#include "Results.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kevhost {

class World {
 public:
  // Throws SceneError, with nothing left behind in the stand-in.
  World(const BoundScene& bound, bool developmentStage);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The object or tooltip item of this id, or null.
  QORBaseUnknown* Find(const std::string& id) const;
  // The scene id of an object the module handed out, or "?" for one the scene did not make.
  std::string IdOf(QORBaseUnknown* object) const;
  // What the tooltip items' constructors reported, for each item that reported anything.
  const std::vector<Construction>& Constructions() const { return _construction; }

 private:
  void Teardown();
  void BuildObjects(const BoundScene& bound);
  void BuildTooltips(const BoundScene& bound);
  void Keep(const std::string& id, QORBaseUnknown* made);
  void ApplyEnvironment(const EnvironmentSpec& env, bool developmentStage);
  void ApplyEditor(const EnvironmentSpec& env, const std::string& scene);
  void SetVariables(const std::map<std::string, std::string>& variables);
  void RestoreVariables();

  // In scene order; a deque, so that the ids stay where _byId sees them.
  std::deque<std::pair<std::string, QORBaseUnknown_var>> _items;
  ObjectIndex _byId;
  // The host's own environment, given back when the world goes.
  std::vector<std::pair<std::string, std::string>> _savedVariables;
  std::vector<std::string> _touchedVariables;
  std::vector<Construction> _construction;
};

}  // namespace kevhost

#endif
