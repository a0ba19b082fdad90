/*
 * Sweeps a scene by failing its platform calls one after another and sorting what becomes of each
 * run. SweepScene first has a child make the unfaulted run, whose traced calls become the plan and
 * whose records and digests become the yardstick. Worker processes then take shares of the plan,
 * fork a child per faulted run and send its end back as JSON, which the parent judges into
 * outcomes and counts. Data crosses between processes only as JSON, so each writer and its reader
 * must agree on keys and order. The text functions at the end work from the finished SweepResult
 * alone.
 */
#include "Sweep.h"

#include "Isolated.h"
#include "Output.h"
#include "SceneError.h"
#include "Trace.h"
#include "Workers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

#if QOR_STANDIN_CHECKS
#include "QORStandInChecks.h"
#endif

namespace kevhost {
namespace {

// What is fixed about an outcome: its printed name, whether its runs are listed for a look, and
// whether one such run fails the whole sweep.
struct OutcomeRow {
  Outcome outcome;
  const char* name;
  bool needsLook, failsSweep;
};

// The rows must stand in the order of the Outcome enum, since RowOf and the count columns index
// them by its value. That order also puts the most serious first, which SweepTable relies on when
// it lists runs.
const OutcomeRow kOutcomeRows[kOutcomes] = {
    {Outcome::Crash, "crash", true, true},
    {Outcome::Hang, "hang", true, true},
    {Outcome::Leak, "leak", true, true},
    {Outcome::NotReached, "not-reached", true, false},
    {Outcome::Review, "review", true, false},
    {Outcome::ReviewReported, "review-reported", true, false},
    {Outcome::Later, "later", true, false},
    {Outcome::Reported, "reported", false, false},
    {Outcome::Unreported, "unreported", false, false},
    {Outcome::Unchanged, "unchanged", false, false},
};

const OutcomeRow& RowOf(Outcome outcome) { return kOutcomeRows[static_cast<int>(outcome)]; }

#if QOR_STANDIN_CHECKS

using QORStandIn::DigestWorld;

#else

// Without the checks nothing counts calls or fails them; the command line
// refuses to sweep before any of this runs.
namespace QORStandIn {
// Has the five fields that DigestJson and DigestFromJson use, so that the code below compiles
// unchanged. Two of these digests are equal whatever they hold.
struct WorldDigest {
  uint64_t objects = 0, model = 0, session = 0, logs = 0, effects = 0;
  bool operator==(const WorldDigest&) const { return true; }
};
}  // namespace QORStandIn
QORStandIn::WorldDigest DigestWorld() { return {}; }

#endif

// Written by position, without keys: DigestFromJson must read the five numbers in this same order.
Json DigestJson(const QORStandIn::WorldDigest& d) {
  return Json::array({d.objects, d.model, d.session, d.logs, d.effects});
}

QORStandIn::WorldDigest DigestFromJson(const Json& json) {
  return {json[0], json[1], json[2], json[3], json[4]};
}

#if QOR_STANDIN_CHECKS

// One entry per row of the audit, and an empty array when nothing is alive. Troubled and
// RunUnfaulted take anything but an empty array for a leak, so this is asked only after
// SceneRun::Finish has let the world go.
Json AliveJson() {
  Json alive = Json::array();
  for (const QORStandIn::AuditRow& row : QORStandIn::AuditRows())
    alive.push_back({{"class", row.className}, {"objects", row.objects}, {"references", row.refs}});
  return alive;
}

// Fails call `call` of request `request`, and no other request's calls.
class FaultHooks : public RequestHooks {
 public:
  FaultHooks(int request, int call, bool persistent)
      : _request(request), _call(call), _persistent(persistent) {}
  void Before(int index) override {
    // Arms only just before the chosen request, so call numbers count from 1 within that request
    // and calls of earlier requests don't shift them.
    if (index == _request)
      QORStandIn::FaultArm(_call, _persistent ? QORStandIn::FaultMode::Persistent
                                              : QORStandIn::FaultMode::Transient);
  }
  void After(RequestResult& result) override {
    if (result.index != _request) return;
    // The count is taken before disarming, while the fault is still in force. Zero means the
    // request never came to call `_call`, which Judge turns into NotReached.
    _injected = QORStandIn::FaultsInjected();
    QORStandIn::FaultDisarm();
  }
  int Injected() const { return _injected; }

 private:
  int _request, _call;
  bool _persistent;
  int _injected = 0;
};

#else

// Without the checks nothing counts calls or fails them; the command line
// refuses to sweep before any of this runs.
Json AliveJson() { return Json::array(); }

// The same interface as the class above, so that FaultedRunRecord needs no condition of its own.
class FaultHooks : public RequestHooks {
 public:
  FaultHooks(int, int, bool) {}
  void Before(int) override {}
  void After(RequestResult&) override {}
  int Injected() const { return 0; }
};

#endif

// The unfaulted run, traced, as its child hands it back: each request as
// the JSON Lines give it with its calls, the world's digest after each, and
// what the ledger still held once the world was let go. It refuses answers
// that no output can hold, as kevhost run does.
Json UnfaultedRecord(Scene& scene, bool developmentStage) {
  // Holds either "sceneError" alone or "requests", "digests" and "alive". RunUnfaulted tells the
  // cases apart by which keys are there.
  Json record = Json::object();
  try {
    TraceHooks hooks;
    RunResult run;
    SceneRun steps(scene, developmentStage);
    Json digests = Json::array();
    // The digest is taken right after each request, so digests[i] is the world as request i + 1
    // left it. A faulted run is compared with exactly that entry.
    while (steps.Done() < scene.requests.size()) {
      run.requests.push_back(steps.Next(&hooks));
      digests.push_back(DigestJson(DigestWorld()));
    }
    // The world must go before AliveJson is asked, or the objects it rightly holds would be listed
    // as left alive.
    steps.Finish();
    CheckAnswersFinite(scene, run);
    record["requests"] = Json::array();
    for (const RequestResult& r : run.requests) record["requests"].push_back(RequestJson(r, ""));
    record["digests"] = std::move(digests);
    record["alive"] = AliveJson();
  } catch (const SceneError& e) {
    // An exception cannot leave the child process, so its two parts travel as data and
    // RunUnfaulted throws them anew in the parent.
    record["sceneError"] = {{"place", e.Place()}, {"message", e.what()}};
  }
  return record;
}

// The outcome of a child that gave no record, or whose world was not let go whole.
bool Troubled(const Isolated& child, Outcome& outcome) {
  // The order of the tests matters: a child stopped for time may also have delivered nothing, and
  // would pass for a crash if that were asked first. `outcome` is set only when the answer is
  // true.
  if (child.timedOut)
    outcome = Outcome::Hang;
  else if (!child.delivered || !child.record.contains("answered"))
    outcome = Outcome::Crash;
  else if (child.record.contains("alive") && !child.record["alive"].empty())
    outcome = Outcome::Leak;
  else
    return false;
  return true;
}

// `differs` holds request numbers in ascending order, so its front is the first request that
// changed. With request 3 faulted, {3, 5} is judged by the answer of request 3, while {5} alone is
// Later.
Outcome Classify(const Json& faultedRequest, const std::vector<int>& differs, int request) {
  if (differs.empty()) return Outcome::Unchanged;
  if (differs.front() != request) return Outcome::Later;
  // A null hresult stands for an operation that answers a plain value. It counts as success here,
  // as does S_FALSE, which is 1; only negative codes are failures.
  const Json& hresult = faultedRequest["hresult"];
  const bool reported = !faultedRequest["assertions"].empty();
  if (hresult.is_null() || hresult.get<int64_t>() >= 0)
    return reported ? Outcome::ReviewReported : Outcome::Review;
  return reported ? Outcome::Reported : Outcome::Unreported;
}

// The record of a faulted run, as --json gives it.
Json FaultedRecord(const FaultedRun& run, const RequestSweep& request, const Isolated& child,
                   const std::vector<int>& differs) {
  Json record = {{"request", run.request},
                 {"object", request.object},
                 {"interface", request.interface},
                 {"operation", request.operation},
                 {"call", run.call},
                 {"calls", request.calls.size()},
                 {"mode", run.persistent ? "persistent" : "transient"},
                 {"failed", run.failed},
                 {"class", OutcomeName(run.outcome)}};
  // A child that crashed or hung has no answer to show. The empty object then makes each of the
  // answer's keys below null, so that a record has the same keys whatever the outcome.
  const Json answered = child.delivered && child.record.contains("answered")
                            ? child.record["answered"]
                            : Json::object();
  for (const char* key : {"result", "hresult", "out", "assertions", "effects", "printed"})
    record[key] = answered.contains(key) ? answered[key] : Json(nullptr);
  record["alive"] = child.delivered ? child.record["alive"] : Json(nullptr);
  record["differs"] = differs;
  // How the process ended: a signal's name, or else an exit status, which is given only when the
  // child was neither killed by a signal nor stopped for time.
  record["signal"] = child.signal.empty() ? Json(nullptr) : Json(child.signal);
  record["exit"] = child.signal.empty() && !child.timedOut ? Json(child.exitStatus) : Json(nullptr);
  record["errors"] = child.delivered ? Json(nullptr) : Json(child.errors);
  return record;
}

// What the unfaulted run gave: each request's record, calls and the world's
// digest after it.
struct Unfaulted {
  Json requests = Json::array();
  std::vector<QORStandIn::WorldDigest> digests;
};

// Gives the yardstick for the faulted runs, or throws: without a whole and leak-free unfaulted
// run, no difference could be put down to a fault.
Unfaulted RunUnfaulted(Scene& scene, const SweepOptions& options) {
  const Isolated child = RunIsolated(
      [&] { return UnfaultedRecord(scene, options.developmentStage); }, options.timeoutSeconds);
  // Asked first, because a record with a scene error has no "requests" and would be reported as a
  // crash below.
  if (child.delivered && child.record.contains("sceneError"))
    throw SceneError(child.record["sceneError"]["place"], child.record["sceneError"]["message"]);
  Outcome outcome{};
  if (!child.delivered || !child.record.contains("requests")) {
    outcome = child.timedOut ? Outcome::Hang : Outcome::Crash;
  } else if (!child.record["alive"].empty()) {
    outcome = Outcome::Leak;
  } else {
    Unfaulted unfaulted{child.record["requests"], {}};
    for (const Json& d : child.record["digests"]) unfaulted.digests.push_back(DigestFromJson(d));
    return unfaulted;
  }
  // Only the failing branches come here. The message carries the leaked classes, if any, and what
  // the child wrote as errors, since no SweepResult will exist to show them.
  std::string why = "the unfaulted run itself ended in a " + std::string(OutcomeName(outcome));
  if (outcome == Outcome::Leak)
    for (const Json& row : child.record["alive"])
      why += "\n  " + row["class"].get<std::string>() + ": " +
             std::to_string(row["objects"].get<int>()) + " alive";
  throw std::runtime_error(why + (child.errors.empty() ? "" : "\n" + child.errors));
}

// A run to make: which request, which call of it, which mode.
struct PlannedRun {
  // Points into SweepResult::requests, so that vector must not grow or move while a plan is in
  // use. Judge counts outcomes through this pointer.
  RequestSweep* request;
  int call;
  bool persistent;
};

// The faulted run, from a process that has carried out the requests before
// it: its request with the fault, then, unless the world is the unfaulted
// run's again, the later requests and the world's release.
Json FaultedRunRecord(SceneRun& steps, const Scene& scene, const Unfaulted& unfaulted,
                      const PlannedRun& planned) {
  // On entry `steps` must have done exactly index - 1 requests, since Next takes whichever request
  // follows.
  const int index = planned.request->index;
  FaultHooks hooks(index, planned.call, planned.persistent);
  const Json answered = RequestJson(steps.Next(&hooks), "");
  Json differs = Json::array();
  // Compares the whole record, not just the result, so a change in what was reported or printed
  // counts too. Requests count from 1 and the array from 0, hence the index less one.
  if (answered != unfaulted.requests[static_cast<size_t>(index - 1)]) differs.push_back(index);
  Json record = {{"answered", answered}, {"injected", hooks.Injected()}};
  // No fault outlives its request, so the same world answers the later
  // requests as it answered the unfaulted run, and is let go as cleanly.
  if (DigestWorld() == unfaulted.digests[static_cast<size_t>(index - 1)]) {
    // The world's release is skipped here, so the empty list is what the unfaulted run showed:
    // RunUnfaulted lets no sweep begin with anything left alive.
    record["differs"] = differs;
    record["alive"] = Json::array();
    return record;
  }
  while (steps.Done() < scene.requests.size()) {
    const Json later = RequestJson(steps.Next(), "");
    // Next has already raised Done, so after request 4 it is 4: the record is compared with
    // requests[3], and 4 is the number noted.
    if (later != unfaulted.requests[steps.Done() - 1]) differs.push_back(steps.Done());
  }
  steps.Finish();
  record["differs"] = differs;
  record["alive"] = AliveJson();
  return record;
}

// A child's end as a worker hands it on.
Json ChildJson(const Isolated& child) {
  // ChildFromJson reads these same keys back; a field added to one must be added to the other, or
  // it is lost between worker and parent.
  return {{"delivered", child.delivered}, {"record", child.record},     {"signal", child.signal},
          {"exit", child.exitStatus},     {"timedOut", child.timedOut}, {"errors", child.errors}};
}

Isolated ChildFromJson(const Json& json) {
  Isolated child;
  child.delivered = json["delivered"];
  child.record = json["record"];
  child.signal = json["signal"];
  child.exitStatus = json["exit"];
  child.timedOut = json["timedOut"];
  child.errors = json["errors"];
  return child;
}

// A worker: carries the scene, unfaulted, up to each of its runs, which it
// starts from there, one at a time; hands each run's end back, with its place.
void SweepShare(Scene& scene, const SweepOptions& options, const Unfaulted& unfaulted,
                const std::vector<PlannedRun>& plan, size_t first, size_t end, Channel& channel) {
  // The worker's own world, built once for its whole share, so that the requests before a fault
  // need not be repeated for each run.
  SceneRun steps(scene, options.developmentStage);
  for (size_t i = first; i < end; ++i) {
    // The plan goes through the requests in ascending order, so `steps` only ever moves forward.
    // For a run of request 3 it carries out requests 1 and 2, and stops with Done at 2; further
    // runs of request 3 find it there already.
    const PlannedRun& planned = plan[i];
    while (steps.Done() + 1 < static_cast<size_t>(planned.request->index)) steps.Next();
    // The faulted request is carried out in the child's copy of `steps`. The worker's own stays
    // just before that request, so the next run starts from the same state, untouched by this
    // fault.
    const Isolated child = RunIsolated(
        [&] { return FaultedRunRecord(steps, scene, unfaulted, planned); }, options.timeoutSeconds);
    // The run's place in the plan goes along, because the parent hears from several workers in no
    // fixed order. When sending fails the rest of the share is given up.
    if (!channel.Send(JsonText({{"run", i}, {"child", ChildJson(child)}}))) break;
  }
  ReapFinishing();
}

// Runs in the parent, which alone holds the counts: workers have copies, and changes made there
// would not come back.
FaultedRun Judge(const PlannedRun& planned, const Isolated& child) {
  RequestSweep& request = *planned.request;
  FaultedRun run;
  run.request = request.index;
  run.call = planned.call;
  run.persistent = planned.persistent;
  run.failed = request.calls[static_cast<size_t>(planned.call - 1)];
  std::vector<int> differs;
  if (!Troubled(child, run.outcome)) {
    // Troubled has answered false, so the record holds an answer and the list of differing
    // requests. For a troubled child `differs` stays empty.
    differs = child.record["differs"].get<std::vector<int>>();
    // Whether the fault struck is asked before any comparison, since a run without an injected
    // fault says nothing about how failure is handled.
    run.outcome = child.record["injected"] == 0
                      ? Outcome::NotReached
                      : Classify(child.record["answered"], differs, run.request);
  }
  run.record = FaultedRecord(run, request, child, differs);
  request.counts[static_cast<int>(run.outcome)]++;
  request.runs++;
  return run;
}

// Orders the runs by request, then transient before persistent, then by call. A request with 3
// calls gives 6 runs when both modes are on: transient 1, 2, 3, then persistent 1, 2, 3. A request
// without calls gives none.
std::vector<PlannedRun> Plan(std::vector<RequestSweep>& requests, const SweepOptions& options) {
  std::vector<PlannedRun> plan;
  for (RequestSweep& request : requests)
    for (bool persistent : {false, true}) {
      if (!(persistent ? options.persistent : options.transient)) continue;
      for (int call = 1; call <= static_cast<int>(request.calls.size()); ++call)
        plan.push_back({&request, call, persistent});
    }
  return plan;
}

// Runs the plan in `jobs` workers, each a share of consecutive runs, and
// sorts the runs back into the plan's order.
void RunPlan(Scene& scene, const SweepOptions& options, const Unfaulted& unfaulted,
             const std::vector<PlannedRun>& plan, SweepResult& sweep,
             const std::chrono::steady_clock::time_point start) {
  // At least one worker, but never more than there are runs, so that no share is empty. An empty
  // plan gives 0 jobs and starts no process.
  const size_t jobs =
      std::min(plan.size(),
               static_cast<size_t>(std::max(options.jobs ? options.jobs : ProcessorCount(), 1)));
  std::vector<Workers::Body> bodies;
  for (size_t j = 0; j < jobs; ++j) {
    // Splits without gaps or overlap, in shares that differ by at most one run: 10 runs over 4
    // jobs give 0 to 2, 2 to 5, 5 to 7 and 7 to 10, each end excluded.
    const size_t first = plan.size() * j / jobs, end = plan.size() * (j + 1) / jobs;
    // The bounds are copied, because they change with each turn of the loop. The rest is held by
    // reference and outlives the workers.
    bodies.push_back([&, first, end](Channel& channel) {
      SweepShare(scene, options, unfaulted, plan, first, end, channel);
    });
  }
  // One slot per planned run, filled by place as results arrive. A slot still empty at the end is
  // a run that an interruption kept from being done.
  std::vector<std::optional<FaultedRun>> runs(plan.size());
  SweepProgress progress{0, plan.size(), 0, 0};
  if (!bodies.empty()) {
    Workers workers(bodies);
    while (std::optional<Workers::Message> message = workers.Next()) {
      const Json json = Json::parse(message->text);
      const size_t i = json["run"];
      // The checked at() throws on a place outside the plan instead of writing past the slots.
      runs.at(i) = Judge(plan.at(i), ChildFromJson(json["child"]));
      ++progress.done;
      progress.failing += FailsSweep(runs[i]->outcome);
      progress.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (options.progress) options.progress(progress);
    }
    // An interrupted sweep keeps what it has and is no error. Otherwise both tests must hold: the
    // workers finished well, and as many results came as were planned.
    sweep.interrupted = workers.Interrupted();
    if (sweep.interrupted)
      workers.Stop();
    else if (!workers.Finish() || progress.done < plan.size())
      throw std::runtime_error("a process of the sweep stopped before its runs were done");
  }
  for (std::optional<FaultedRun>& run : runs)
    if (run) sweep.runs.push_back(std::move(*run));
}

// Fills up with spaces on the right; text already wider than the column is left whole.
std::string Pad(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The same with the spaces on the left, for numbers.
std::string PadLeft(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string RequestName(const RequestSweep& r) {
  return r.object + " " + r.interface + "." + r.operation;
}

// The calls are those of the unfaulted run in the swept requests, so with both modes on a full
// sweep has twice as many runs as calls.
std::string Figures(const SweepResult& sweep, const std::string& sceneName) {
  size_t calls = 0;
  for (const RequestSweep& r : sweep.requests) calls += r.calls.size();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", sweep.seconds);
  return "sweep of " + sceneName + ": " + std::to_string(sweep.requests.size()) + " requests, " +
         std::to_string(calls) + " platform calls, " + std::to_string(sweep.runs.size()) +
         " runs in " + seconds + " s\n";
}

std::string CountsTable(const SweepResult& sweep) {
  // Starts at the length of the heading "request", so the column fits its title even when all
  // names are shorter.
  size_t nameWidth = 7;
  for (const RequestSweep& r : sweep.requests)
    nameWidth = std::max(nameWidth, RequestName(r).size());
  std::string text =
      Pad("#", 4) + Pad("request", nameWidth + 2) + PadLeft("calls", 5) + PadLeft("runs", 6);
  for (const OutcomeRow& row : kOutcomeRows) text += "  " + std::string(row.name);
  text += "\n";
  int totals[kOutcomes] = {};
  for (const RequestSweep& r : sweep.requests) {
    text += Pad(std::to_string(r.index), 4) + Pad(RequestName(r), nameWidth + 2) +
            PadLeft(std::to_string(r.calls.size()), 5) + PadLeft(std::to_string(r.runs), 6);
    // Each count is set flush right under its outcome's name, using the name's length as the
    // column width.
    for (int i = 0; i < kOutcomes; ++i) {
      text += "  " + PadLeft(std::to_string(r.counts[i]), std::string(kOutcomeRows[i].name).size());
      totals[i] += r.counts[i];
    }
    text += "\n";
  }
  text += Pad("", 4) + Pad("all", nameWidth + 2) + PadLeft("", 5) +
          PadLeft(std::to_string(sweep.runs.size()), 6);
  for (int i = 0; i < kOutcomes; ++i)
    text += "  " + PadLeft(std::to_string(totals[i]), std::string(kOutcomeRows[i].name).size());
  return text + "\n";
}

// A run that needs a look, with what it answered and what it left behind.
std::string LookText(const FaultedRun& run, const RequestSweep& request) {
  // Reads the record that FaultedRecord built, where a value the child did not give is null. Each
  // part below is therefore tested before it is read, and left out when it has nothing to tell.
  const Json& r = run.record;
  std::string text = "request " + std::to_string(run.request) + " (" + RequestName(request) +
                     "), call " + std::to_string(run.call) + " of " +
                     std::to_string(request.calls.size()) + " failed (" + run.failed + "), " +
                     r["mode"].get<std::string>() + ": " + OutcomeName(run.outcome) + "\n";
  if (!r["result"].is_null() || !r["out"].is_null())
    text += "    answer: " +
            (r["result"].is_null() ? std::string("-") : r["result"].get<std::string>()) +
            "  out=" + JsonText(r["out"]) + "\n";
  if (r["assertions"].is_array())
    for (const Json& line : r["assertions"])
      text += "    report: " + line.get<std::string>() + "\n";
  if (r["effects"].is_object() && !r["effects"].empty())
    text += "    effects: " + JsonText(r["effects"]) + "\n";
  if (!r["differs"].empty())
    text +=
        "    output differs from the unfaulted run in requests " + JsonText(r["differs"]) + "\n";
  if (r["alive"].is_array() && !r["alive"].empty()) {
    text += "    left alive:\n";
    for (const Json& row : r["alive"])
      text += "      " + row["class"].get<std::string>() + ": " +
              std::to_string(row["objects"].get<int>()) + " alive, " +
              std::to_string(row["references"].get<int>()) + " references\n";
  }
  if (!r["signal"].is_null()) text += "    ended by " + r["signal"].get<std::string>() + "\n";
  if (!r["exit"].is_null() && r["exit"] != 0)
    text += "    exit status " + std::to_string(r["exit"].get<int>()) + "\n";
  if (r["errors"].is_string() && !r["errors"].get<std::string>().empty()) {
    std::string errors = r["errors"].get<std::string>();
    for (size_t at = 0; at < errors.size();) {
      // On a last line without a line break `end` is npos; substr then cuts the huge length to
      // what is left, and `at` moves to the end to stop the loop.
      const size_t end = errors.find('\n', at);
      text += "    stderr: " + errors.substr(at, end - at) + "\n";
      at = end == std::string::npos ? errors.size() : end + 1;
    }
  }
  return text;
}

// The last line: how many runs fail the sweep, by outcome, or that none does.
std::string Verdict(const SweepResult& sweep) {
  // Names only outcomes that fail the sweep and occurred, for example "FAILED: 2 crash, 1 leak".
  // Runs that merely need a look do not show here.
  std::string failing;
  for (const OutcomeRow& row : kOutcomeRows) {
    if (!row.failsSweep) continue;
    int count = 0;
    for (const FaultedRun& run : sweep.runs) count += run.outcome == row.outcome;
    if (count)
      failing += std::string(failing.empty() ? "" : ", ") + std::to_string(count) + " " + row.name;
  }
  return failing.empty() ? "no leak, no crash, no hang\n" : "FAILED: " + failing + "\n";
}

}  // namespace

const char* OutcomeName(Outcome outcome) { return RowOf(outcome).name; }
bool NeedsLook(Outcome outcome) { return RowOf(outcome).needsLook; }
bool FailsSweep(Outcome outcome) { return RowOf(outcome).failsSweep; }

// Looks only at the runs that were made, so for an interrupted sweep it speaks of those alone.
bool SweepResult::Failed() const {
  for (const FaultedRun& run : runs)
    if (FailsSweep(run.outcome)) return true;
  return false;
}

SweepResult SweepScene(Scene& scene, const SweepOptions& options) {
  // Taken before the unfaulted run, so the total and the progress times include that run as well.
  const auto start = std::chrono::steady_clock::now();
  Unfaulted unfaulted = RunUnfaulted(scene, options);
  SweepResult sweep;
  for (size_t i = 0; i < unfaulted.requests.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    // Requests left out here still run unfaulted and are still compared; they are only not faulted
    // themselves. Keeping `index` from the full list keeps the numbers those of the scene.
    if (options.onlyRequest && options.onlyRequest != index) continue;
    Json& r = unfaulted.requests[i];
    sweep.requests.push_back(
        {index, r["object"], r["interface"], r["operation"], TracedCalls(r["trace"]), {}, 0});
  }
  // The calls have been read, and faulted runs are made without TraceHooks, so a trace left in
  // would make records differ that are otherwise equal. It goes from unswept requests too, as
  // those are compared as later ones.
  for (Json& r : unfaulted.requests) r.erase("trace");
  // From here on `sweep.requests` must keep its size, because the plan holds pointers to its
  // elements.
  const std::vector<PlannedRun> plan = Plan(sweep.requests, options);
  sweep.planned = plan.size();
  RunPlan(scene, options, unfaulted, plan, sweep, start);
  sweep.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return sweep;
}

std::string SweepTable(const SweepResult& sweep, const std::string& sceneName) {
  std::string text = Figures(sweep, sceneName) + CountsTable(sweep);
  // The most serious first: outcomes are declared in that order.
  std::string looks;
  // Runs of the same outcome stay in plan order, as the outer loop picks one outcome at a time.
  for (const OutcomeRow& row : kOutcomeRows)
    for (const FaultedRun& run : sweep.runs)
      if (row.needsLook && run.outcome == row.outcome)
        for (const RequestSweep& request : sweep.requests)
          if (request.index == run.request) looks += LookText(run, request);
  text += looks.empty() ? "no run needs a look\n"
                        : "runs that need a look, the most serious first:\n" + looks;
  text += Verdict(sweep);
  if (sweep.interrupted)
    text += "sweep interrupted: " + std::to_string(sweep.runs.size()) + " of " +
            std::to_string(sweep.planned) + " runs done\n";
  return text;
}

std::string SweepProgressText(const SweepProgress& progress) {
  std::string text = "sweep: " + std::to_string(progress.done) + " of " +
                     std::to_string(progress.total) + " runs, " + std::to_string(progress.failing) +
                     " failing";
  // Before the first run there is no pace to go by, and the test also avoids a division by zero;
  // after the last there is nothing left to estimate.
  if (progress.done > 0 && progress.done < progress.total) {
    // With 10 of 40 runs done in 5 seconds, that is 5 / 10 * 30 = 15 seconds left. Adding 0.5
    // before the cast rounds to the nearest second.
    const double left = progress.seconds / static_cast<double>(progress.done) *
                        static_cast<double>(progress.total - progress.done);
    text += ", about " + std::to_string(static_cast<long>(left + 0.5)) + " s left";
  }
  return text;
}

std::string SweepJsonLines(const SweepResult& sweep, const std::string& sceneName) {
  std::string text;
  for (const FaultedRun& run : sweep.runs) {
    Json record = {{"record", "fault"}, {"scene", sceneName}};
    // Adds the run's own keys to the two tags; it has neither "record" nor "scene", so both tags
    // stay.
    record.update(run.record);
    text += JsonText(record) + "\n";
  }
  return text;
}

}  // namespace kevhost
