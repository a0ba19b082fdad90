// The fault sweep of a scene: runs it once unfaulted, counting each
// request's platform calls, then once for every request and every call k
// of it with call k failed (transient: that call alone; persistent: it and
// every later call of the request), each run in a child process from the
// same fresh start, and sorts each run by what came of it.
#ifndef Sweep_h
#define Sweep_h

#include "Runner.h"

#include <functional>
#include <string>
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
// Whether the run is listed for a look, and whether it fails the sweep.
bool NeedsLook(Outcome outcome);
bool FailsSweep(Outcome outcome);

// How far a sweep has come, told after each run.
struct SweepProgress {
  size_t done = 0, total = 0;
  size_t failing = 0;  // runs that fail the sweep so far
  double seconds = 0;  // since the sweep started
};

struct SweepOptions {
  int onlyRequest = 0;  // 0: every request
  bool transient = true, persistent = true;
  bool developmentStage = false;
  int timeoutSeconds = 60;                             // per run
  int jobs = 0;                                        // runs at once; 0: one per processor
  std::function<void(const SweepProgress&)> progress;  // told after each run, when set
};

struct FaultedRun {
  int request = 0, call = 0;
  bool persistent = false;
  std::string failed;  // the platform call that was failed
  Outcome outcome = Outcome::Unchanged;
  Json record;  // the run's record, as --json gives it
};

struct RequestSweep {
  int index = 0;
  std::string object, interface, operation;
  std::vector<std::string> calls;  // of the unfaulted run, in order
  int counts[kOutcomes] = {};
  int runs = 0;
};

struct SweepResult {
  std::vector<RequestSweep> requests;  // those swept
  std::vector<FaultedRun> runs;        // in order, those done when interrupted
  size_t planned = 0;                  // the runs the sweep was to make
  bool interrupted = false;            // SIGINT stopped it
  double seconds = 0;
  bool Failed() const;
};

// Each request's runs start from a process that has carried out the requests
// before it, unfaulted, and a run stops after its faulted request when the
// world is the unfaulted run's at that point (the later requests cannot
// differ then); `jobs` processes sweep a share of the runs each, one run at
// a time. Throws SceneError when the scene cannot be built;
// std::runtime_error when the unfaulted run itself cannot be carried out,
// or a process of the sweep stopped. Only the children run the scene: the
// caller's scene is as it was, ready for a run of its own.
SweepResult SweepScene(Scene& scene, const SweepOptions& options);

// The table per request and the runs that need a look.
std::string SweepTable(const SweepResult& sweep, const std::string& sceneName);
// The line that says how far the sweep has come: runs done of all, those
// that fail the sweep so far, and the time left at the pace so far.
std::string SweepProgressText(const SweepProgress& progress);
// One JSON object per faulted run, tagged as a "fault" record of the scene.
std::string SweepJsonLines(const SweepResult& sweep, const std::string& sceneName);

}  // namespace kevhost

#endif
