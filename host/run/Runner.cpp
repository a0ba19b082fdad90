#include "Runner.h"

#include "Requests.h"
#include "SceneError.h"
#include "World.h"

#include "QORDfuToolbox.h"
#include "QORFrmEditor.h"
#include "QORStandIn.h"
#include "QORStandInChecks.h"
#include "QORStandInEffects.h"
#include "QORStandInSession.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace kevhost {
namespace {

// The ledger's table of what is still alive; empty when everything went or
// the stand-in was built without its checks.
std::string LeftAlive() { return QORStandIn::AuditClean() ? "" : QORStandIn::AuditTable(); }

Selection CurrentSelection(const World& world) {
  const QORCSO* cso = &QORStandIn::CurrentSelection();
  Selection paths;
  for (int i = 1; i <= cso->GetSize(); ++i) {
    std::vector<std::string>& path = paths.emplace_back();
    const QORPathElement* element = cso->GetElement(i);
    for (int j = 0; element && j < element->GetSize(); ++j)
      path.push_back(world.IdOf(element->GetItem(j)));
  }
  return paths;
}

// The selection as last seen, with the stand-in's count of its changes then:
// while the count stays, so does the selection, and a request that leaves
// it alone costs a look at the count and not the selection's ids.
class SeenSelection {
 public:
  // The selection now, when it differs from the one last seen, which it
  // becomes.
  std::optional<Selection> Changed(const World& world) {
    const uint64_t changes = QORStandIn::SelectionChanges();
    if (_seen && changes == _changes) return std::nullopt;
    Selection now = CurrentSelection(world);
    const bool differs = !_seen || now != _selection;
    _seen = true;
    _changes = changes;
    if (!differs) return std::nullopt;
    _selection = std::move(now);
    return _selection;
  }

 private:
  bool _seen = false;
  uint64_t _changes = 0;
  Selection _selection;
};

// What a request changed. The effects log only grows: the request's effects
// are the entries appended while it ran, aliases, properties, context values
// and names stored in objects ("written") apart from what the session did
// ("actions"). The selection is a state, reported whole when it changed.
class EffectsWatch {
 public:
  EffectsWatch(const World& world, SeenSelection& selection)
      : _world(world), _selection(selection), _logSize(QORStandIn::Effects().size()) {
    // Whatever changed the selection before the request is not the request's.
    _selection.Changed(world);
  }

  Effects Changes() const {
    Effects changes;
    const std::vector<QORStandIn::Effect>& log = QORStandIn::Effects();
    for (size_t i = _logSize; i < log.size(); ++i) {
      const QORStandIn::Effect& e = log[i];
      if (e.object.empty())
        changes.actions.push_back({e.what, e.value});
      else
        changes.written.push_back({e.object, e.what, e.value});
    }
    changes.selection = _selection.Changed(_world);
    return changes;
  }

 private:
  const World& _world;
  SeenSelection& _selection;
  size_t _logSize;
};

// Notes the drafting view that shows the request's object, as the
// platform's toolbox names it.
void NoteDraftingView(QORBaseUnknown* object, const World& world, RequestResult& r) {
  const QORIView_var view = QORDfuToolbox::GetDraftingView(object);
  if (!view) return;
  const std::string& id = world.IdOf(view.get());
  if (id == r.object)
    r.ownDraftingView = true;
  else
    r.extras.Make().draftingView = id;
}

// A scene's run in its world: what every request of it is carried out with.
struct RunContext {
  const BoundScene& bound;
  const World& world;
  SeenSelection& selection;
  RequestHooks* hooks;
};

// What a request's act needs, held by one reference, so that the act is
// small enough for std::function to keep without an allocation.
struct Act {
  const RunContext& run;
  size_t request;
  RequestResult& r;
  void operator()() const {
    if (run.hooks) run.hooks->Before(r.index);
    CarryOut(run.bound, request, run.world, r.answer);
    if (run.hooks) run.hooks->After(r);
  }
};

// Fills `r` with the request `i`'s result, whose printed lines `outputs`
// gives it once the run is over.
void Carry(const RunContext& run, size_t i, ModuleOutputs& outputs, RequestResult& r) {
  const RequestSpec& request = run.bound.scene.requests[i];
  r.index = static_cast<int>(i) + 1;
  r.object.assign(request.object);
  r.name = run.bound.rows[i]->name;
  const EffectsWatch watch(run.world, run.selection);
  const Act act{run, i, r};
  outputs.Capture([&act] { act(); }, [&r]() -> ModuleOutput& { return r.extras.Make().reports; });
  NoteDraftingView(run.world.Item(request.number), run.world, r);
  Effects effects = watch.Changes();
  if (effects.Count()) r.extras.Make().effects = std::move(effects);
}

}  // namespace

struct SceneSteps::State {
  State(BoundScene& b, bool developmentStage)
      : bound(b), world(std::in_place, b, developmentStage) {}
  BoundScene& bound;
  std::optional<World> world;
  SeenSelection selection;
};

SceneSteps::SceneSteps(BoundScene& bound, bool developmentStage)
    : _state(std::make_unique<State>(bound, developmentStage)) {}

SceneSteps::~SceneSteps() = default;

const std::vector<Construction>& SceneSteps::Constructions() const {
  return _state->world->Constructions();
}

bool SceneSteps::AllDone() const { return _done >= _state->bound.scene.requests.size(); }

RequestResult SceneSteps::Next(RequestHooks* hooks) {
  const BoundScene& bound = _state->bound;
  const size_t i = _done++;
  RequestResult r;
  // A capture of its own per request: the sweep forks its runs between requests.
  ModuleOutputs outputs;
  const RunContext run{bound, *_state->world, _state->selection, hooks};
  Carry(run, i, outputs, r);
  outputs.Finish();
  return r;
}

std::string SceneSteps::Finish() {
  _state->world.reset();
  return LeftAlive();
}

RunResult RunScene(BoundScene& bound, bool developmentStage, RequestHooks* hooks) {
  RunResult result;
  Scene& scene = bound.scene;
  {
    const World world(bound, developmentStage);
    result.construction = world.Constructions();
    // Room made once: each result stays where the outputs hand its printed
    // lines, and is made as its request is carried out.
    result.requests.reserve(scene.requests.size());
    SeenSelection selection;
    const RunContext run{bound, world, selection, hooks};
    ModuleOutputs outputs;
    for (size_t i = 0; i < scene.requests.size(); ++i)
      Carry(run, i, outputs, result.requests.emplace_back());
    outputs.Finish();
  }
  result.leftAlive = LeftAlive();
  return result;
}

namespace {

// Whether every number in `value` is finite: asked of every answer, so it
// builds no place on the way.
bool AllFinite(const Json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_array())
    for (const Json& element : value.get_ref<const Json::array_t&>())
      if (!AllFinite(element)) return false;
  if (value.is_object())
    for (const auto& member : value.get_ref<const Json::object_t&>())
      if (!AllFinite(member.second)) return false;
  return true;
}

// The place of the first non-finite number in `value` ("out.box[0]"), if any.
std::optional<std::string> NonFinitePlace(const Json& value, const std::string& place) {
  if (value.is_number_float() && !std::isfinite(value.get<double>())) return place;
  if (value.is_array())
    for (size_t i = 0; i < value.size(); ++i)
      if (auto found = NonFinitePlace(value[i], place + "[" + std::to_string(i) + "]"))
        return found;
  if (value.is_object())
    for (const auto& [key, member] : value.items())
      if (auto found = NonFinitePlace(member, place + "." + key)) return found;
  return std::nullopt;
}

}  // namespace

void CheckAnswersFinite(const Scene& scene, const RunResult& run) {
  for (size_t i = 0; i < run.requests.size(); ++i) {
    const Json& out = run.requests[i].answer.out;
    if (AllFinite(out)) continue;
    throw SceneError(scene.name, scene.requests[i].path.Text(),
                     "the answer's " + NonFinitePlace(out, "out").value_or("out") +
                         " is not finite: the scene's numbers go beyond what the "
                         "platform computes with");
  }
}

}  // namespace kevhost
