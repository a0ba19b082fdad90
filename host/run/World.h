// A bound scene's world in the stand-in: one component per object, with the
// model data the platform's interfaces answer from and the interfaces it is
// denied; the tooltip items, constructed as the markup code constructs them;
// and the platform's environment. It is built from the bound scene's typed
// data alone, checked when the scene was bound.
#ifndef World_h
#define World_h

#include "BoundScene.h"
#include "QORVar.h"
#include "Results.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kevhost {

class World {
 public:
  // Throws SceneError when the platform cannot allocate an object, with
  // nothing left behind in the stand-in. The objects take the bound scene's
  // model data over: a bound scene builds one world.
  World(BoundScene& bound, bool developmentStage);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The object or tooltip item of this id, or null.
  QORBaseUnknown* Find(std::string_view id) const;
  // The object or tooltip item the scene's ids number so.
  QORBaseUnknown* Item(uint32_t number) const { return _items.at(number).get(); }
  // The object (not a tooltip item) of this id, or null.
  QORBaseUnknown* FindObject(std::string_view id) const;
  // The scene id of an object the module handed out, or "?" for one the scene
  // did not make; empty for none. It lives as long as the world.
  const std::string& IdOf(QORBaseUnknown* object) const;
  // What the tooltip items' constructors reported, for each item that reported anything.
  const std::vector<Construction>& Constructions() const { return _construction; }

 private:
  void Teardown();
  void BuildObjects(BoundScene& bound);
  void BuildTooltips(const BoundScene& bound);
  void Keep(QORBaseUnknown* made);
  void ApplyEnvironment(const EnvironmentSpec& env, bool developmentStage);
  void ApplyEditor(const EnvironmentSpec& env, const std::string& scene);
  void SetVariables(const std::map<std::string, std::string>& variables);
  void RestoreVariables();

  const Scene& _scene;
  // Numbered as the scene numbers their ids: the objects, then the tooltip items.
  std::vector<QORBaseUnknown_var> _items;
  // The host's own environment, given back when the world goes.
  std::vector<std::pair<std::string, std::string>> _savedVariables;
  std::vector<std::string> _touchedVariables;
  std::vector<Construction> _construction;
};

}  // namespace kevhost

#endif
