#include "Runner.h"

#include "ModelBuilder.h"
#include "SceneError.h"

#include "QORDfuToolbox.h"
#include "QORFrmEditor.h"
#include "QORStandIn.h"
#include "QORStandInEffects.h"
#include "QORStandInSession.h"

#include <cmath>

#if QOR_STANDIN_CHECKS
#include "QORStandInChecks.h"
#endif

namespace kevhost {
namespace {

// The ledger's table of what is still alive, when the stand-in keeps one;
// empty when everything went or the stand-in was built without its checks.
std::string LeftAlive() {
#if QOR_STANDIN_CHECKS
  if (!QORStandIn::AuditClean()) return QORStandIn::AuditTable();
#endif
  return {};
}

Json Selection(const World& world) {
  const QORCSO* cso = &QORStandIn::CurrentSelection();
  Json paths = Json::array();
  for (int i = 1; i <= cso->GetSize(); ++i) {
    Json path = Json::array();
    const QORPathElement* element = cso->GetElement(i);
    for (int j = 0; element && j < element->GetSize(); ++j)
      path.push_back(world.IdOf(element->GetItem(j)));
    paths.push_back(path);
  }
  return paths;
}

// What a request changed. The effects log only grows: the request's effects
// are the entries appended while it ran, aliases, properties, context values
// and names stored in objects ("written") apart from what the session did
// ("actions"). The selection is a state, reported whole when it changed.
class EffectsWatch {
 public:
  explicit EffectsWatch(const World& world)
      : _world(world), _logSize(QORStandIn::Effects().size()), _selection(Selection(world)) {}

  Json Changes() const {
    Json written = Json::array(), actions = Json::array();
    const std::vector<QORStandIn::Effect>& log = QORStandIn::Effects();
    for (size_t i = _logSize; i < log.size(); ++i) {
      const QORStandIn::Effect& e = log[i];
      if (e.object.empty())
        actions.push_back({{"operation", e.what}, {"detail", e.value}});
      else
        written.push_back({{"object", e.object}, {"what", e.what}, {"value", e.value}});
    }
    Json changes = Json::object();
    if (!written.empty()) changes["written"] = std::move(written);
    if (!actions.empty()) changes["actions"] = std::move(actions);
    Json selection = Selection(_world);
    if (selection != _selection) changes["selection"] = std::move(selection);
    return changes;
  }

 private:
  const World& _world;
  size_t _logSize;
  Json _selection;
};

// The drafting view that shows the object, as the platform's toolbox names it.
std::string DraftingViewOf(QORBaseUnknown* object, const World& world) {
  const QORIView_var view = QORDfuToolbox::GetDraftingView(object);
  return view ? world.IdOf(view.get()) : "";
}

RequestResult Carry(const Scene& scene, const RequestSpec& request, int index, const World& world,
                    RequestHooks* hooks) {
  RequestResult r;
  r.index = index;
  r.object = request.object;
  r.interface = request.row->interface;
  r.operation = request.row->operation;
  const EffectsWatch watch(world);
  r.reports = CaptureReports([&] {
    if (hooks) hooks->Before(index);
    r.answer = CarryOut(scene, request, world);
    if (hooks) hooks->After(r);
  });
  r.draftingView = DraftingViewOf(world.Find(request.object), world);
  r.effects = watch.Changes();
  return r;
}

}  // namespace

RunResult RunScene(Scene& scene, bool developmentStage, RequestHooks* hooks) {
  RunResult result;
  {
    const World world(scene, developmentStage);
    result.construction = world.Construction();
    scene.ReleaseValues();
    int index = 0;
    for (const RequestSpec& request : scene.requests)
      result.requests.push_back(Carry(scene, request, ++index, world, hooks));
  }
  result.leftAlive = LeftAlive();
  return result;
}

namespace {

// The place of the first non-finite number in `value` ("box[0]"), or empty.
std::string NonFinitePlace(const Json& value, const std::string& place) {
  if (value.is_number_float() && !std::isfinite(value.get<double>()))
    return place.empty() ? "out" : place;
  if (value.is_array())
    for (size_t i = 0; i < value.size(); ++i) {
      std::string found = NonFinitePlace(value[i], place + "[" + std::to_string(i) + "]");
      if (!found.empty()) return found;
    }
  if (value.is_object())
    for (const auto& [key, member] : value.items()) {
      std::string found = NonFinitePlace(member, place + "." + key);
      if (!found.empty()) return found;
    }
  return {};
}

}  // namespace

void CheckAnswersFinite(const Scene& scene, const RunResult& run) {
  for (size_t i = 0; i < run.requests.size(); ++i) {
    const std::string place = NonFinitePlace(run.requests[i].answer.out, "out");
    if (!place.empty())
      throw SceneError(scene.requests[i].path,
                       "the answer's " + place +
                           " is not finite: the scene's numbers go beyond what the "
                           "platform computes with");
  }
}

void CheckScene(const Scene& scene) { World world(scene, false); }

}  // namespace kevhost
