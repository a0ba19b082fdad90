#include "World.h"

#include "Environment.h"
#include "SceneError.h"
#include "Tooltips.h"

#include "QORFrmEditor.h"
#include "QORPLMModel.h"
#include "QORPathElement.h"
#include "QORStandIn.h"
#include "QORStandInSession.h"

#include <functional>
#include <optional>

namespace kevhost {
namespace {

// The environment variables the module reads. A scene says which are
// defined; the ones it does not name are not, whatever the host's own
// environment holds, so that a scene runs alike everywhere.
const char* const kModuleVariables[] = {"OldKEVOverall", "QOR_KEV_EltInView"};

// Tears the world down unless it was built whole: a world that fails to be
// built leaves nothing behind in the stand-in.
class UnlessBuilt {
 public:
  explicit UnlessBuilt(std::function<void()> teardown) : _teardown(std::move(teardown)) {}
  ~UnlessBuilt() {
    if (_teardown) _teardown();
  }
  // With the function cleared, the destructor has nothing to call, and the teardown is left to
  // ~World.
  void Built() { _teardown = nullptr; }

 private:
  std::function<void()> _teardown;
};

}  // namespace

World::World(BoundScene& bound, bool developmentStage) : _scene(bound.scene) {
  // The objects take the bound scene's model data over: a second world of
  // the same bound scene would find none (and no slot table to read).
  if (bound.model.firstSlot.size() != bound.scene.objects.size() + 1)
    throw Failure(kTrouble, bound.scene.name, "",
                  "the scene's model data went to a world already: a bound scene builds one world");
  QORStandIn::ResetWorld();
  UnlessBuilt guard([this] { Teardown(); });
  // The environment comes first: the tooltip items report from their constructors.
  ApplyEnvironment(bound.scene.environment, developmentStage);
  BuildObjects(bound);
  BuildTooltips(bound);
  ApplyEditor(bound.scene.environment, bound.scene.name);
  guard.Built();
}

World::~World() { Teardown(); }

void World::BuildObjects(BoundScene& bound) {
  const Scene& scene = bound.scene;
  ModelSpec& model = bound.model;
  _items.reserve(scene.objects.size() + scene.tooltips.size());
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const ObjectSpec& spec = scene.objects[i];
    QORModelObject* object = QORModelObject::Create(spec.lateType.c_str(), spec.id.c_str());
    if (!object)
      throw SceneError(scene.name, spec.path.Text(), "the platform cannot allocate the object");
    Keep(object);
    for (const IID* iid : bound.lacks[i]) object->Withhold(*iid);
    for (uint32_t s = model.firstSlot[i]; s < model.firstSlot[i + 1]; ++s)
      model.slots[s].give(*object, std::move(model.slots[s].data));
  }
  // Every object is made: the data's handles can hold them.
  for (const ObjectReference& r : model.references) *r.handle = _items[r.object].get();
  model = ModelSpec();
}

// The world holds the one reference of a new object or item from now on.
void World::Keep(QORBaseUnknown* made) {
  // The holder takes its own reference before the creator's is released; the other order could
  // destroy the object in between.
  _items.emplace_back(made);
  made->Release();
}

void World::BuildTooltips(const BoundScene& bound) {
  const Scene& scene = bound.scene;
  for (size_t i = 0; i < scene.tooltips.size(); ++i) {
    const TooltipSpec& spec = scene.tooltips[i];
    QORBaseUnknown* link = spec.link.empty() ? nullptr : FindObject(spec.link);
    QORBaseUnknown* item = nullptr;
    ModuleOutput reports = CaptureModuleOutput(
        [&] { item = MakeTooltipItem(spec, *bound.kinds[i], link, scene.name); });
    // Silent items get no entry, so positions in _construction do not match those of the scene's
    // tooltips; the id tells which item reported.
    if (!reports.Empty()) _construction.push_back({spec.id, spec.kind, std::move(reports)});
    Keep(item);
  }
}

void World::ApplyEnvironment(const EnvironmentSpec& env, bool developmentStage) {
  QORStandIn::SetDevelopmentStage(developmentStage);
  SetVariables(env.variables);
  // One name is enough to set the context: a scene that gives just the workshop passes an empty
  // workbench.
  if (env.workshop || env.workbench)
    QORStandIn::SetFrameContext(env.workshop.value_or("").c_str(),
                                env.workbench.value_or("").c_str());
  QORStandIn::SetEditorPresent(env.editor);
  QORStandIn::SetOpenServicesPresent(env.openService);
  QORStandIn::SetOpenObjectsResult(env.openObjectsResult);
  for (const auto& [repository, attributes] : env.settings) {
    QORStandIn::DefineSettingRepository(repository.c_str());
    for (const auto& [name, values] : attributes)
      QORStandIn::SetSetting(repository.c_str(), name.c_str(), values);
  }
}

// What names objects: the editor's work and selection, the headers known.
void World::ApplyEditor(const EnvironmentSpec& env, const std::string& scene) {
  if (!env.activeObject.empty()) QORStandIn::SetActivePath(FindObject(env.activeObject));
  for (const std::string& id : env.selection) {
    QORPathElement* path = new QORPathElement(FindObject(id));
    if (!path)
      throw SceneError(scene, "environment.selection", "the platform cannot allocate a path");
    QORStandIn::CurrentSelection().AddElement(path, 0);
    path->Release();
  }
  for (const auto& [header, id] : env.headers)
    QORStandIn::KnowAsHeader(header.c_str(), FindObject(id));
}

void World::Teardown() {
  // Every object drops its data while all items are still held, so none does so after another has
  // been released.
  for (const QORBaseUnknown_var& item : _items)
    if (QORModelObject* object = QORModelOf(item.get())) object->DropData();
  while (!_items.empty()) _items.pop_back();  // the tooltip items first, then the objects
  QORStandIn::ResetWorld();
  RestoreVariables();
}

void World::SetVariables(const std::map<std::string, std::string>& variables) {
  std::vector<std::string> touched(std::begin(kModuleVariables), std::end(kModuleVariables));
  for (const auto& [name, value] : variables) touched.push_back(name);
  for (const std::string& name : touched) {
    // A name in both lists comes round twice. The first round saves the host's value and unsets
    // it; the second finds none, so the saved value is not replaced. Setting the scene's values
    // inside this loop would break that.
    if (const std::optional<std::string> value = EnvironmentVariable(name))
      _savedVariables.emplace_back(name, *value);
    _touchedVariables.push_back(name);
    UnsetEnvironmentVariable(name);
  }
  for (const auto& [name, value] : variables) SetEnvironmentVariable(name, value);
}

void World::RestoreVariables() {
  // Unsetting comes first, so a variable the host never had ends undefined, while one it had gets
  // its old value back from the saved list.
  for (const std::string& name : _touchedVariables) UnsetEnvironmentVariable(name);
  for (const auto& [name, value] : _savedVariables) SetEnvironmentVariable(name, value);
  _touchedVariables.clear();
  _savedVariables.clear();
}

QORBaseUnknown* World::Find(std::string_view id) const {
  const uint32_t number = _scene.ids.Find(id);
  // The bound covers an id the scene lacks and also, during construction, an item that is numbered
  // but not yet made.
  return number < _items.size() ? _items[number].get() : nullptr;
}

QORBaseUnknown* World::FindObject(std::string_view id) const {
  const uint32_t number = _scene.ids.Find(id);
  // The first bound shuts out tooltip items, whose numbers begin at objects.size(); the second
  // matters while the objects are still being made.
  return number < _scene.objects.size() && number < _items.size() ? _items[number].get() : nullptr;
}

const std::string& World::IdOf(QORBaseUnknown* object) const {
  // Static because they are returned by reference.
  static const std::string none, unknown = "?";
  if (!object) return none;
  if (QORModelObject* model = QORModelOf(object)) return model->Id();
  // Tooltip items are no model objects, so they are found by pointer, either the one given or its
  // implementation's. With 3 objects, _items[4] is tooltips[1].
  for (size_t i = _scene.objects.size(); i < _items.size(); ++i)
    if (_items[i].get() == object || _items[i].get() == object->GetImpl(0))
      return _scene.tooltips[i - _scene.objects.size()].id;
  return unknown;
}

}  // namespace kevhost
