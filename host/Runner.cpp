#include "Runner.h"

#include "ModelBuilder.h"

#include "QORDfuToolbox.h"
#include "QORFrmEditor.h"
#include "QORStandIn.h"
#include "QORStandInEffects.h"
#include "QORStandInSession.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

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

// What the module writes on standard output (its reports in development
// stage) while a request runs, kept apart from the host's own output.
class StdoutCapture {
 public:
  StdoutCapture() {
    std::fflush(stdout);
    _file = std::tmpfile();
    _saved = _file ? dup(STDOUT_FILENO) : -1;
    if (_saved >= 0) dup2(fileno(_file), STDOUT_FILENO);
  }
  ~StdoutCapture() { Restore(); if (_file) std::fclose(_file); }

  std::vector<std::string> Lines() {
    Restore();
    std::vector<std::string> lines;
    if (!_file) return lines;
    std::rewind(_file);
    std::string line;
    for (int c; (c = std::fgetc(_file)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
      } else {
        lines.push_back(line);
        line.clear();
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

 private:
  void Restore() {
    if (_saved < 0) return;
    std::fflush(stdout);
    dup2(_saved, STDOUT_FILENO);
    close(_saved);
    _saved = -1;
  }
  std::FILE* _file = nullptr;
  int _saved = -1;
};

std::string WithoutNewline(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

std::vector<std::string> Assertions() {
  std::vector<std::string> lines;
  for (const std::string& line : QORStandIn::ErrorLog()) lines.push_back(WithoutNewline(line));
  for (const std::string& line : QORStandIn::AbendLog()) lines.push_back(WithoutNewline(line));
  // The short form logs where the check failed: file and line.
  for (const QORStandIn::ShortAssertion& a : QORStandIn::ShortAssertions())
    lines.push_back("Assertion failed: " + a.file + "(" + std::to_string(a.line) + ")");
  return lines;
}

// A kind of effect the stand-in records. A log only grows: a request's effect
// is what it added. A state is reported whole when a request changed it.
struct EffectProbe {
  const char* name;
  bool isLog;
  Json (*snapshot)(const World& world);
};

Json Selection(const World& world) {
  const QORCSO* cso = &QORStandIn::CurrentSelection();
  Json paths = Json::array();
  for (int i = 1; i <= cso->GetSize(); ++i) {
    Json path = Json::array();
    const QORPathElement* element = cso->GetElement(i);
    for (int j = 0; element && j < element->GetSize(); ++j) path.push_back(world.IdOf(element->GetItem(j)));
    paths.push_back(path);
  }
  return paths;
}

// Aliases, properties, context values and names the services stored in objects.
Json Written(const World&) {
  Json written = Json::array();
  for (const QORStandIn::Effect& e : QORStandIn::Effects())
    if (!e.object.empty()) written.push_back({{"object", e.object}, {"what", e.what}, {"value", e.value}});
  return written;
}

// What the services did in the session: files and objects opened, commands made and started.
Json Actions(const World&) {
  Json actions = Json::array();
  for (const QORStandIn::Effect& e : QORStandIn::Effects())
    if (e.object.empty()) actions.push_back({{"operation", e.what}, {"detail", e.value}});
  return actions;
}

const EffectProbe kProbes[] = {
    {"written", true, &Written},
    {"actions", true, &Actions},
    {"selection", false, &Selection},
};

Json Effects(const World& world, const std::vector<Json>& before) {
  Json effects = Json::object();
  for (size_t i = 0; i < std::size(kProbes); ++i) {
    Json after = kProbes[i].snapshot(world);
    if (after == before[i]) continue;
    if (kProbes[i].isLog && after.is_array() && before[i].is_array()) {
      Json added = Json::array();
      for (size_t k = before[i].size(); k < after.size(); ++k) added.push_back(after[k]);
      effects[kProbes[i].name] = added;
    } else {
      effects[kProbes[i].name] = after;
    }
  }
  return effects;
}

std::vector<Json> Snapshots(const World& world) {
  std::vector<Json> snapshots;
  for (const EffectProbe& p : kProbes) snapshots.push_back(p.snapshot(world));
  return snapshots;
}

// The drafting view that shows the object, as the platform's toolbox names it.
std::string DraftingViewOf(QORBaseUnknown* object, const World& world) {
  const QORIView_var view = QORDfuToolbox::GetDraftingView(object);
  return view ? world.IdOf(view.get()) : "";
}

RequestResult Carry(const RequestSpec& request, int index, const World& world, RequestHooks* hooks) {
  RequestResult r;
  r.index = index;
  r.object = request.object;
  r.interface = request.row->interface;
  r.operation = request.row->operation;
  const std::vector<Json> before = Snapshots(world);
  {
    StdoutCapture capture;
    if (hooks) hooks->Before(index);
    r.answer = CarryOut(*request.row, world.Find(request.object), request.args, world);
    if (hooks) hooks->After(r);
    r.printed = capture.Lines();
  }
  r.draftingView = DraftingViewOf(world.Find(request.object), world);
  r.assertions = Assertions();
  r.effects = Effects(world, before);
  QORStandIn::ClearLogs();
  return r;
}

}  // namespace

RunResult RunScene(const Scene& scene, bool developmentStage, RequestHooks* hooks) {
  RunResult result;
  {
    std::optional<World> built;
    {
      StdoutCapture capture;
      built.emplace(scene, developmentStage);
      for (const std::string& line : capture.Lines()) result.constructionPrinted.push_back(line);
    }
    const World& world = *built;
    result.construction = Assertions();
    QORStandIn::ClearLogs();
    int index = 0;
    for (const RequestSpec& request : scene.requests)
      result.requests.push_back(Carry(request, ++index, world, hooks));
  }
  result.leftAlive = LeftAlive();
  return result;
}

void CheckScene(const Scene& scene) { World world(scene, false); }

}  // namespace kevhost
