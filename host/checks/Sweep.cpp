#include "Sweep.h"

#include "ChildProcess.h"
#include "Isolation.h"
#include "Memory.h"
#include "Runner.h"
#include "SweepWorkers.h"
#include "Trace.h"
#include "Workers.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace kevhost {
namespace {

struct OutcomeRow {
  Outcome outcome;
  const char* name;
  bool needsLook, failsSweep;
  const char* meaning;
};

const OutcomeRow kOutcomeRows[kOutcomes] = {
    {Outcome::Crash, "crash", true, true,
     "the run died (a signal, a sanitizer's stop) before it gave its results"},
    {Outcome::Hang, "hang", true, true, "the run did not finish in time and was stopped"},
    {Outcome::Leak, "leak", true, true,
     "objects or geometry values were left alive once the world was let go"},
    {Outcome::NotReached, "not-reached", true, false,
     "the failed call was never made: the run took another way than the unfaulted one"},
    {Outcome::Review, "review", true, false,
     "the request answered success or a value although a call failed, its output differs, "
     "and it reported nothing"},
    {Outcome::ReviewReported, "review-reported", true, false,
     "as review, but the request reported the failure and carried on"},
    {Outcome::Later, "later", true, false,
     "the request answered as unfaulted, but a later request's output differs"},
    {Outcome::Reported, "reported", false, false, "the request answered a failure and reported it"},
    {Outcome::Unreported, "unreported", false, false,
     "the request answered a failure and reported nothing"},
    {Outcome::Unchanged, "unchanged", false, false,
     "every request's output is the unfaulted run's"},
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

// Whether the child gave its results, with its world let go whole.
bool GaveResults(const Isolated& child) { return child.delivered && !child.run.failure; }

// The outcome of a child that gave no results, or whose world was not let go whole.
std::optional<Outcome> Trouble(const Isolated& child) {
  if (child.timedOut) return Outcome::Hang;
  if (!GaveResults(child)) return Outcome::Crash;
  if (!child.run.alive.empty()) return Outcome::Leak;
  return std::nullopt;
}

Outcome Classify(const RequestResult& faulted, const std::vector<int>& differs, int request) {
  if (differs.empty()) return Outcome::Unchanged;
  if (differs.front() != request) return Outcome::Later;
  const bool reported = !faulted.reports().assertions.empty();
  if (!faulted.answer.code || *faulted.answer.code >= 0)
    return reported ? Outcome::ReviewReported : Outcome::Review;
  return reported ? Outcome::Reported : Outcome::Unreported;
}

// What the unfaulted run gave: each request's output and calls, and the
// world's digest after it.
struct Unfaulted {
  std::vector<RequestResult> requests;
  std::vector<QORStandIn::WorldDigest> digests;
};

// The unfaulted run, traced. It refuses answers that no output can hold, as
// kevhost run does.
ChildRun UnfaultedRun(BoundScene& bound, bool developmentStage) {
  TraceHooks hooks;
  ChildRun child;
  RunResult run;
  SceneSteps steps(bound, developmentStage);
  while (!steps.AllDone()) {
    run.requests.push_back(steps.Next(&hooks));
    child.digests.push_back(QORStandIn::DigestWorld());
  }
  steps.Finish();
  CheckAnswersFinite(bound.scene, run);
  child.requests = std::move(run.requests);
  child.alive = QORStandIn::AuditRows();
  return child;
}

WorkerScene ToldWorkers(const BoundScene& bound, const SweepOptions& options) {
  return {options.modulePath, bound.scene.name, options.sceneText, options.developmentStage};
}

// The unfaulted run in a worker started anew: the one run it is given.
Isolated UnfaultedInStartedWorker(const BoundScene& bound, const SweepOptions& options) {
  PendingRuns pending{{1, {0}}};
  Isolated child;
  // ^C is taken once the unfaulted run is over, as where the workers fork.
  DriveStartedWorkers(
      ToldWorkers(bound, options), "", options.timeoutSeconds, 1, false, pending,
      [](size_t) { return std::string("unfaulted"); },
      [&](size_t, const Isolated& ended) { child = ended; });
  return child;
}

Unfaulted RunUnfaulted(BoundScene& bound, const SweepOptions& options) {
  const Isolated child =
      SweepStartsWorkers()
          ? UnfaultedInStartedWorker(bound, options)
          : RunIsolated([&] { return UnfaultedRun(bound, options.developmentStage); },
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
  return {child.run.requests, child.run.digests};
}

// A run to make: which request, which call of it, which mode.
struct PlannedRun {
  RequestSweep* request;
  int call;
  bool persistent;
};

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

// Whether the world, after `done` requests, answers every later request as
// the unfaulted run's did then: the rest of the run would give their
// outputs again and leave nothing behind.
bool Rejoined(const Unfaulted& unfaulted, size_t done) {
  return QORStandIn::DigestWorld().AnswersAlike(unfaulted.digests[done - 1]);
}

// The faulted run, in a process that has carried out the requests before
// its own: its request with the fault, then the later requests until the
// world is the unfaulted run's again, and the world's release if it never
// is. What a request left in the effects log is part of its output,
// compared as such, and no later call reads the log: the world is looked
// at without it. Looked at after each later request too, a world that a
// later request mends (the same request again, as a scene may make it)
// ends the run there rather than at the scene's end.
ChildRun FaultedRunOf(SceneSteps& steps, const Unfaulted& unfaulted, const PlannedRun& planned) {
  const int index = planned.request->index;
  FaultHooks hooks(index, planned.call, planned.persistent);
  ChildRun child;
  child.requests.push_back(steps.Next(&hooks));
  child.injected = hooks.Injected();
  if (!SameOutcome(child.requests.back(), unfaulted.requests[static_cast<size_t>(index - 1)]))
    child.differs.push_back(index);
  bool rejoined = Rejoined(unfaulted, steps.Done());
  while (!rejoined && !steps.AllDone()) {
    const RequestResult later = steps.Next();
    if (!SameOutcome(later, unfaulted.requests[static_cast<size_t>(later.index - 1)]))
      child.differs.push_back(later.index);
    rejoined = Rejoined(unfaulted, steps.Done());
  }
  if (rejoined) return child;
  steps.Finish();
  child.alive = QORStandIn::AuditRows();
  return child;
}

// A worker: carries the scene, unfaulted, up to each of its runs, which it
// starts from there, one at a time; hands each run's end back, with its place.
void SweepShare(BoundScene& bound, const SweepOptions& options, const Unfaulted& unfaulted,
                const std::vector<PlannedRun>& plan, size_t first, size_t end, Channel& channel) {
  SceneSteps steps(bound, options.developmentStage);
  // What the world's making let go is given back first; the sweep's
  // records, read by every worker, are then copied into each once rather
  // than shared by all the runs of all.
  ReturnFreeMemory();
  OwnMemory();
  std::optional<size_t> digested;
  for (size_t i = first; i < end; ++i) {
    const PlannedRun& planned = plan[i];
    while (steps.Done() + 1 < static_cast<size_t>(planned.request->index)) steps.Next();
    if (digested != steps.Done()) {
      // The digest keeps each object's part: brought up to date here, each
      // run folds again only what its own request changed, and writes to
      // none of the pages it shares with this process for the rest.
      QORStandIn::DigestWorld();
      // The heap's free memory (the scene's values, let go as the world was
      // built, and what the requests let go) is given back, its small free
      // blocks merged, so that no run copies those pages or merges the
      // blocks itself, writing all over the heap.
      ReturnFreeMemory();
    }
    digested = steps.Done();
    const std::string child =
        RunIsolatedText([&] { return FaultedRunOf(steps, unfaulted, planned); },
                        options.timeoutSeconds, bound.scene.name);
    if (!channel.Send(std::to_string(i) + " " + child)) break;
  }
  ReapChildren();
}

FaultedRun Judge(const PlannedRun& planned, const Isolated& child) {
  RequestSweep& request = *planned.request;
  FaultedRun run;
  run.request = request.index;
  run.call = planned.call;
  run.persistent = planned.persistent;
  run.failed = request.calls[static_cast<size_t>(planned.call - 1)];
  if (GaveResults(child)) {
    run.answered = child.run.requests.front();
    run.alive = child.run.alive;
  }
  if (const std::optional<Outcome> trouble = Trouble(child)) {
    run.outcome = *trouble;
  } else {
    run.differs = child.run.differs;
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

// How many workers make `runs` runs: -j N, else one per processor, and no more than the runs.
size_t JobsFor(const SweepOptions& options, size_t runs) {
  const int wanted = options.jobs > 0 ? options.jobs : ProcessorCount();
  return std::min(runs, static_cast<size_t>(std::max(wanted, 1)));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The workers' bodies: `jobs` shares of consecutive runs of the plan.
std::vector<Workers::Body> Shares(BoundScene& bound, const SweepOptions& options,
                                  const Unfaulted& unfaulted, const std::vector<PlannedRun>& plan) {
  const size_t jobs = JobsFor(options, plan.size());
  std::vector<Workers::Body> bodies;
  for (size_t j = 0; j < jobs; ++j) {
    const size_t first = plan.size() * j / jobs, end = plan.size() * (j + 1) / jobs;
    bodies.push_back([&, first, end](Channel& channel) {
      SweepShare(bound, options, unfaulted, plan, first, end, channel);
    });
  }
  return bodies;
}

// A worker started anew, given its scene: the unfaulted run alone, or
// faulted runs, each told "REQUEST CALL PERSISTENT", one after the other
// while each leaves the world as the unfaulted run did. Each run is handed
// back with whether the worker goes on.
void MakeRuns(BoundScene& bound, bool developmentStage, const std::string& unfaultedText,
              WorkerLink& link) {
  if (unfaultedText.empty()) {
    if (!link.NextRun()) return;
    link.Begin();
    link.HandBack(false, RunAnswer([&] { return UnfaultedRun(bound, developmentStage); }));
    return;
  }
  const ChildRun records = ChildRunFromText(unfaultedText);
  const Unfaulted unfaulted{records.requests, records.digests};
  SceneSteps steps(bound, developmentStage);
  while (std::optional<std::string> told = link.NextRun()) {
    RequestSweep request;
    PlannedRun planned{&request, 0, false};
    std::istringstream(*told) >> request.index >> planned.call >> planned.persistent;
    while (steps.Done() + 1 < static_cast<size_t>(request.index)) steps.Next();
    // Brought up to date before the run, as where the workers fork: the
    // run's own digest then folds only what its request changed.
    QORStandIn::DigestWorld();
    link.Begin();
    bool clean = false;
    const std::string answer = RunAnswer([&] {
      ChildRun run = FaultedRunOf(steps, unfaulted, planned);
      clean = true;
      return run;
    });
    // A run that let the world go, or failed, leaves none for the next.
    const bool goesOn = clean && !steps.AllDone();
    if (!link.HandBack(goesOn ? std::optional<size_t>(steps.Done()) : std::nullopt, answer) ||
        !goesOn)
      return;
  }
}

// The plan in workers started anew; each run told as MakeRuns reads it.
void RunPlanInStartedWorkers(const BoundScene& bound, const SweepOptions& options,
                             const Unfaulted& unfaulted, const std::vector<PlannedRun>& plan,
                             SweepResult& sweep, std::chrono::steady_clock::time_point start) {
  ChildRun records;
  records.requests = unfaulted.requests;
  records.digests = unfaulted.digests;
  PendingRuns pending;
  for (size_t i = 0; i < plan.size(); ++i)
    pending[static_cast<size_t>(plan[i].request->index)].push_back(i);
  std::vector<std::optional<FaultedRun>> runs(plan.size());
  SweepProgress progress{0, plan.size(), 0, 0};
  const auto told = [&](size_t i) {
    return std::to_string(plan[i].request->index) + " " + std::to_string(plan[i].call) + " " +
           (plan[i].persistent ? "1" : "0");
  };
  const bool whole = DriveStartedWorkers(ToldWorkers(bound, options), ChildRunText(records),
                                         options.timeoutSeconds, JobsFor(options, plan.size()),
                                         true, pending, told, [&](size_t i, const Isolated& child) {
                                           runs[i] = Judge(plan[i], child);
                                           ++progress.done;
                                           progress.failing += FailsSweep(runs[i]->outcome);
                                           progress.seconds = SecondsSince(start);
                                           if (options.progress) options.progress(progress);
                                         });
  sweep.interrupted = !whole;
  if (whole && progress.done < plan.size())
    throw Failure(kTrouble, bound.scene.name, "",
                  "a process of the sweep stopped before its runs were done");
  for (std::optional<FaultedRun>& run : runs)
    if (run) sweep.runs.push_back(std::move(*run));
}

// Runs the plan in workers and sorts the runs back into the plan's order.
void RunPlan(BoundScene& bound, const SweepOptions& options, const Unfaulted& unfaulted,
             const std::vector<PlannedRun>& plan, SweepResult& sweep,
             std::chrono::steady_clock::time_point start) {
  if (SweepStartsWorkers())
    return RunPlanInStartedWorkers(bound, options, unfaulted, plan, sweep, start);
  const std::vector<Workers::Body> bodies = Shares(bound, options, unfaulted, plan);
  if (bodies.empty()) return;
  Workers workers(bodies, bound.scene.name);
  // Made once the workers are started, so that they need not copy it.
  std::vector<std::optional<FaultedRun>> runs(plan.size());
  SweepProgress progress{0, plan.size(), 0, 0};
  while (std::optional<Workers::Message> message = workers.Next()) {
    const size_t space = message->text.find(' ');
    const size_t i = std::stoul(message->text.substr(0, space));
    runs.at(i) = Judge(plan.at(i), IsolatedFromText(message->text.substr(space + 1)));
    ++progress.done;
    progress.failing += FailsSweep(runs[i]->outcome);
    progress.seconds = SecondsSince(start);
    if (options.progress) options.progress(progress);
  }
  sweep.interrupted = workers.Interrupted();
  if (sweep.interrupted)
    workers.Stop();
  else if (!workers.Finish() || progress.done < plan.size())
    throw Failure(kTrouble, bound.scene.name, "",
                  "a process of the sweep stopped before its runs were done");
  for (std::optional<FaultedRun>& run : runs)
    if (run) sweep.runs.push_back(std::move(*run));
}

}  // namespace

const char* OutcomeName(Outcome outcome) { return RowOf(outcome).name; }
const char* OutcomeMeaning(Outcome outcome) { return RowOf(outcome).meaning; }
bool NeedsLook(Outcome outcome) { return RowOf(outcome).needsLook; }
bool FailsSweep(Outcome outcome) { return RowOf(outcome).failsSweep; }

std::pair<size_t, size_t> ShardRange(size_t runs, Shard shard) {
  const auto at = [&](int k) {
    return runs * static_cast<size_t>(k) / static_cast<size_t>(shard.count);
  };
  return {at(shard.index - 1), at(shard.index)};
}

bool SweepResult::Failed() const {
  for (const FaultedRun& run : runs)
    if (FailsSweep(run.outcome)) return true;
  return false;
}

const RequestSweep& SweepResult::Request(int index) const {
  // The requests are in the order of their indexes, and every run is of one of them.
  const auto found =
      std::lower_bound(requests.begin(), requests.end(), index,
                       [](const RequestSweep& r, int wanted) { return r.index < wanted; });
  return found != requests.end() ? *found : requests.front();
}

void ServeSweepWorker(const std::string& channel) { ServeStartedWorker(channel, &MakeRuns); }

SweepResult SweepScene(BoundScene& bound, const SweepOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  // ^C from here on stops the sweep with what it has done, once the
  // unfaulted run is over.
  const InterruptScope interrupt;
  Unfaulted unfaulted = RunUnfaulted(bound, options);
  SweepResult sweep;
  for (RequestResult& r : unfaulted.requests) {
    std::vector<std::string> calls = TracedCalls(r);
    // The calls are all the runs need of the trace; every process of the
    // sweep copies what is left.
    if (r.trace()) r.extras.Make().trace.reset();
    if (!options.onlyRequest || options.onlyRequest == r.index)
      sweep.requests.push_back(
          {r.index, r.object, r.interface(), r.operation(), std::move(calls), r, {}, 0});
  }
  std::vector<PlannedRun> plan = Plan(sweep.requests, options);
  sweep.planRuns = plan.size();
  sweep.shard = options.shard;
  const auto [first, end] = ShardRange(plan.size(), options.shard);
  plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(end), plan.end());
  plan.erase(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(first));
  sweep.planned = plan.size();
  RunPlan(bound, options, unfaulted, plan, sweep, start);
  ReapChildren();
  sweep.seconds = SecondsSince(start);
  return sweep;
}

}  // namespace kevhost
