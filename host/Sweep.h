// The fault sweep of a scene: runs it once unfaulted, counting each
// request's platform calls, then once for every request and every call k
// of it with call k failed (transient: that call alone; persistent: it and
// every later call of the request), each run in a child process from the
// same fresh start, and sorts each run by what came of it.
#ifndef Sweep_h
#define Sweep_h

#include "Runner.h"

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

struct SweepOptions {
  int onlyRequest = 0;  // 0: every request
  bool transient = true, persistent = true;
  bool developmentStage = false;
  int timeoutSeconds = 60;  // per run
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
  std::vector<FaultedRun> runs;
  double seconds = 0;
  bool Failed() const;
};

// Throws SceneError when the scene cannot be built; std::runtime_error when
// the unfaulted run itself cannot be carried out. Only the children run the
// scene: the caller's scene is as it was, ready for a run of its own.
SweepResult SweepScene(Scene& scene, const SweepOptions& options);

// The table per request and the runs that need a look.
std::string SweepTable(const SweepResult& sweep, const std::string& sceneName);
// One JSON object per faulted run, tagged as a "fault" record of the scene.
std::string SweepJsonLines(const SweepResult& sweep, const std::string& sceneName);
// "3 requests, 20 platform calls, 40 runs".
std::string SweepCounts(const SweepResult& sweep);

}  // namespace kevhost

#endif
