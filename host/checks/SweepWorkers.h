// The sweep where no process can be forked from this one as it is (on
// Windows, or on POSIX when KEVHOST_SWEEP_WORKERS=started, which the tests
// set to compare the two): each worker is this program started anew, which
// loads the module and the scene itself. The parent hands each worker runs
// in strictly ascending request order: the worker carries the scene,
// unfaulted, up to the run's request, makes the faulted run, and goes on to
// a later request only when the world's digest shows that the fault left
// nothing behind (the premise on which a forked run stops early too).
// Otherwise the run goes on to the later requests and the world's release,
// as a forked one does, and the worker ends; a fresh one takes what is
// left. A worker's crash or hang ends it, and is its run's record.
#ifndef SweepWorkers_h
#define SweepWorkers_h

#include "SweepRuns.h"

#include <chrono>
#include <string>
#include <vector>

namespace kevhost {

// Whether this sweep starts its workers anew.
bool SweepStartsWorkers();

// The unfaulted run, in a worker of its own.
Isolated UnfaultedInStartedWorker(const SweepOptions& options, const std::string& sceneName);

// The plan's runs, `options.jobs` workers at a time, sorted into the plan's
// order in `sweep`; the runs done, when ^C stopped it (sweep.interrupted).
// Throws Failure (trouble) when a worker cannot be started, or stopped
// outside a run.
void RunPlanInStartedWorkers(const SweepOptions& options, const std::string& sceneName,
                             const sweep::Unfaulted& unfaulted,
                             const std::vector<sweep::PlannedRun>& plan, SweepResult& sweep,
                             std::chrono::steady_clock::time_point start);

// The argument that makes kevhost a started worker, with its channel's
// number after it; no command, and not in the help.
constexpr const char* kSweepWorkerArgument = "--started-sweep-worker";
// A started worker's whole life, to its exit.
[[noreturn]] void ServeSweepWorker(const std::string& channel);

}  // namespace kevhost

#endif
