#include "Sweep.h"

#include "Isolation.h"
#include "Runner.h"
#include "Trace.h"

#include <chrono>

namespace kevhost {
namespace {

struct OutcomeRow {
  Outcome outcome;
  const char* name;
  bool needsLook, failsSweep;
};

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

// Fails call `call` of request `request`, and no other request's calls.
class FaultHooks : public RequestHooks {
 public:
  FaultHooks(int request, int call, bool persistent)
      : _request(request), _call(call), _persistent(persistent) {}
  void Before(int index) override {
    if (index == _request)
      QORStandIn::FaultArm(_call, _persistent ? QORStandIn::FaultMode::Persistent
                                              : QORStandIn::FaultMode::Transient);
  }
  void After(RequestResult& result) override {
    if (result.index != _request) return;
    _injected = QORStandIn::FaultsInjected();
    QORStandIn::FaultDisarm();
  }
  int Injected() const { return _injected; }

 private:
  int _request, _call;
  bool _persistent;
  int _injected = 0;
};

// What a child hands back. The unfaulted run refuses answers that no output
// can hold, as kevhost run does.
ChildRun RunAsChild(BoundScene& bound, bool developmentStage, RequestHooks& hooks, bool unfaulted) {
  const RunResult run = RunScene(bound, developmentStage, &hooks);
  if (unfaulted) CheckAnswersFinite(bound.scene, run);
  ChildRun child;
  child.requests = run.requests;
  child.alive = QORStandIn::AuditRows();
  return child;
}

// Whether the child gave its results, with its world let go whole.
bool GaveResults(const Isolated& child) { return child.delivered && !child.run.failure; }

// The outcome of a child that gave no results, or whose world was not let go whole.
std::optional<Outcome> Trouble(const Isolated& child) {
  if (child.timedOut) return Outcome::Hang;
  if (!GaveResults(child)) return Outcome::Crash;
  if (!child.run.alive.empty()) return Outcome::Leak;
  return std::nullopt;
}

std::vector<int> Differing(const std::vector<RequestResult>& unfaulted,
                           const std::vector<RequestResult>& faulted) {
  std::vector<int> differs;
  for (size_t i = 0; i < unfaulted.size(); ++i)
    if (i >= faulted.size() || !SameOutcome(faulted[i], unfaulted[i]))
      differs.push_back(static_cast<int>(i) + 1);
  return differs;
}

Outcome Classify(const RequestResult& faulted, const std::vector<int>& differs, int request) {
  if (differs.empty()) return Outcome::Unchanged;
  if (differs.front() != request) return Outcome::Later;
  const bool reported = !faulted.reports.assertions.empty();
  if (!faulted.answer.code || *faulted.answer.code >= 0)
    return reported ? Outcome::ReviewReported : Outcome::Review;
  return reported ? Outcome::Reported : Outcome::Unreported;
}

// The unfaulted run, traced: each request's output and calls.
std::vector<RequestResult> Unfaulted(BoundScene& bound, const SweepOptions& options) {
  const Isolated child = RunIsolated(
      [&] {
        TraceHooks hooks;
        return RunAsChild(bound, options.developmentStage, hooks, true);
      },
      options.timeoutSeconds, bound.scene.name);
  if (child.delivered && child.run.failure) throw *child.run.failure;
  if (const std::optional<Outcome> outcome = Trouble(child)) {
    std::string why = "the unfaulted run itself ended in a " + std::string(OutcomeName(*outcome));
    if (*outcome == Outcome::Leak)
      for (const QORStandIn::AuditRow& row : child.run.alive)
        why += "\n  " + row.className + ": " + std::to_string(row.objects) + " alive";
    throw Failure(kTrouble, bound.scene.name, "",
                  why + (child.errors.empty() ? "" : "\n" + child.errors));
  }
  return child.run.requests;
}

FaultedRun RunFaulted(BoundScene& bound, const SweepOptions& options,
                      const std::vector<RequestResult>& unfaulted, RequestSweep& request, int call,
                      bool persistent) {
  FaultedRun run;
  run.request = request.index;
  run.call = call;
  run.persistent = persistent;
  run.failed = request.calls[static_cast<size_t>(call - 1)];
  const Isolated child = RunIsolated(
      [&] {
        FaultHooks hooks(run.request, call, persistent);
        ChildRun result = RunAsChild(bound, options.developmentStage, hooks, false);
        result.injected = hooks.Injected();
        return result;
      },
      options.timeoutSeconds, bound.scene.name);
  if (GaveResults(child)) {
    const auto& requests = child.run.requests;
    if (static_cast<size_t>(run.request) <= requests.size())
      run.answered = requests[static_cast<size_t>(run.request - 1)];
    run.alive = child.run.alive;
  }
  if (const std::optional<Outcome> trouble = Trouble(child)) {
    run.outcome = *trouble;
  } else {
    run.differs = Differing(unfaulted, child.run.requests);
    run.outcome = child.run.injected == 0 ? Outcome::NotReached
                                          : Classify(*run.answered, run.differs, run.request);
  }
  run.signal = child.signal;
  if (child.signal.empty() && !child.timedOut) run.exitStatus = child.exitStatus;
  if (!child.delivered) run.errors = child.errors;
  request.counts[static_cast<int>(run.outcome)]++;
  request.runs++;
  return run;
}

}  // namespace

const char* OutcomeName(Outcome outcome) { return RowOf(outcome).name; }
bool NeedsLook(Outcome outcome) { return RowOf(outcome).needsLook; }
bool FailsSweep(Outcome outcome) { return RowOf(outcome).failsSweep; }

bool SweepResult::Failed() const {
  for (const FaultedRun& run : runs)
    if (FailsSweep(run.outcome)) return true;
  return false;
}

const RequestSweep& SweepResult::Request(int index) const {
  for (const RequestSweep& r : requests)
    if (r.index == index) return r;
  return requests.front();  // every run is of a swept request
}

SweepResult SweepScene(BoundScene& bound, const SweepOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RequestResult> unfaulted = Unfaulted(bound, options);
  SweepResult sweep;
  for (const RequestResult& r : unfaulted)
    if (!options.onlyRequest || options.onlyRequest == r.index)
      sweep.requests.push_back(
          {r.index, r.object, r.interface, r.operation, TracedCalls(r), {}, 0});
  for (RequestSweep& request : sweep.requests)
    for (bool persistent : {false, true}) {
      if (!(persistent ? options.persistent : options.transient)) continue;
      for (int call = 1; call <= static_cast<int>(request.calls.size()); ++call)
        sweep.runs.push_back(RunFaulted(bound, options, unfaulted, request, call, persistent));
    }
  sweep.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return sweep;
}

}  // namespace kevhost
