// The fault sweep of a scene: runs it once unfaulted, counting each
// request's platform calls, then once for every request and every call k
// of it with call k failed (transient: that call alone; persistent: it and
// every later call of the request), each run in a child process, and sorts
// each run by what came of it.
#ifndef Sweep_h
#define Sweep_h

#include "Binding.h"
#include "QORStandInChecks.h"
#include "Results.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kevhost {

// What came of a faulted run, from the most to the least serious.
enum class Outcome {
  Crash,       // the run died (a signal, a sanitizer's stop) before it gave its results
  Hang,        // the run did not finish in time and was stopped
  Leak,        // objects or geometry values were left alive once the world was let go
  NotReached,  // the failed call was never made: the run took another way than the unfaulted one
  Review,      // the request answered success (or a value) although a call failed, its
               // output differs, and it reported nothing: maybe a failure reported as success
  ReviewReported,  // the same, but it reported the failure and carried on
  Later,           // the request itself answered as unfaulted, but a later request's output differs
  Reported,        // the request answered a failure and reported it
  Unreported,      // the request answered a failure and reported nothing
  Unchanged,       // every request's output is the unfaulted run's
};
constexpr int kOutcomes = static_cast<int>(Outcome::Unchanged) + 1;
const char* OutcomeName(Outcome outcome);
// What the outcome means, in a line for the reader of a sweep's table.
const char* OutcomeMeaning(Outcome outcome);
// Whether the run is listed for a look, and whether it fails the sweep.
bool NeedsLook(Outcome outcome);
bool FailsSweep(Outcome outcome);

// How far a sweep has come, told after each run.
struct SweepProgress {
  size_t done = 0, total = 0;
  size_t failing = 0;  // runs that fail the sweep so far
  double seconds = 0;  // since the sweep started
};

// The K-th of N shares of a sweep's plan, K from 1, which a machine of a
// farm makes while the others make theirs: the plan's runs from index
// runs·(K−1)/N up to runs·K/N, so that each share, and each worker's part of
// it, is of consecutive runs, and every machine picks the same share from
// the plan alone.
struct Shard {
  int index = 1, count = 1;
};
// The first plan index of the share and the one past its last.
std::pair<size_t, size_t> ShardRange(size_t runs, Shard shard);

struct SweepOptions {
  int onlyRequest = 0;  // 0: every request
  bool transient = true, persistent = true;
  bool developmentStage = false;
  Shard shard;                                         // the share of the plan to make
  int timeoutSeconds = 60;                             // per run
  int jobs = 0;                                        // runs at once; 0: one per processor
  std::function<void(const SweepProgress&)> progress;  // told after each run, when set
  // What workers started anew (SweepWorkers.h) load: the module, and the
  // scene's text, read as the scene was.
  std::string modulePath;
  std::shared_ptr<const std::string> sceneText;
};

struct FaultedRun {
  int request = 0, call = 0;
  bool persistent = false;
  std::string failed;  // the platform call that was failed
  Outcome outcome = Outcome::Unchanged;
  // What the faulted request answered, reported and caused, when the run gave its results.
  std::optional<RequestResult> answered;
  // What the ledger held once the world was let go, when the run gave its results.
  std::optional<std::vector<QORStandIn::AuditRow>> alive;
  std::vector<int> differs;           // the requests whose output differs from the unfaulted run's
  std::string signal;                 // the signal that ended the run, or empty
  std::optional<int> exitStatus;      // when the run's process exited
  std::optional<std::string> errors;  // its standard error, when it gave no results
};

struct RequestSweep {
  int index = 0;
  std::string object, interface, operation;
  std::vector<std::string> calls;  // of the unfaulted run, in order
  RequestResult unfaulted;         // what the request gave in the unfaulted run
  int counts[kOutcomes] = {};
  int runs = 0;
};

struct SweepResult {
  std::vector<RequestSweep> requests;  // those swept
  std::vector<FaultedRun> runs;        // in order; when interrupted, those done
  size_t planned = 0;                  // the runs the sweep was to make: its shard's
  size_t planRuns = 0;                 // the runs of the whole plan, every shard's
  Shard shard;                         // the share of the plan it made
  bool interrupted = false;            // SIGINT stopped it
  double seconds = 0;                  // negative when not known: joined from its parts
  bool Failed() const;
  // The swept request of this index.
  const RequestSweep& Request(int index) const;
};

// Each request's runs start from a process that has carried out the
// requests before it, unfaulted, and a run stops after its faulted request,
// or after a later one, once the world's digest is the unfaulted run's at
// that point but for the effects log (WorldDigest::AnswersAlike): no fault
// outlives its request, so the later requests cannot differ then, and the
// world's release gives the unfaulted ledger. `jobs` processes sweep a share
// of the runs each: forked from this one, or where it cannot fork, started
// anew (SweepWorkers.h). Throws SceneError when the scene cannot be built, and
// Failure (trouble) when the unfaulted run itself cannot be carried out or a
// process of the sweep stopped. Only the children run the scene: the
// caller's scene is as it was, ready for a run of its own.
SweepResult SweepScene(BoundScene& bound, const SweepOptions& options);

// The life of a worker that a sweep started anew (SweepWorkers.h), to its
// exit: kevhost given kSweepWorkerArgument and the number of its channel.
[[noreturn]] void ServeSweepWorker(const std::string& channel);

}  // namespace kevhost

#endif
