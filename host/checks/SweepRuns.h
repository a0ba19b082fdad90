// What both ways of sweeping share: the unfaulted run's records, the runs
// of the plan, and how a run is made and judged. The sweep forks its
// workers from this process where it can (Sweep.cpp), and starts them anew
// where it cannot (SweepWorkers.cpp).
#ifndef SweepRuns_h
#define SweepRuns_h

#include "Isolation.h"
#include "Runner.h"
#include "Sweep.h"

#include <vector>

namespace kevhost::sweep {

// What the unfaulted run gave: each request's output and calls, and the
// world's digest after it.
struct Unfaulted {
  std::vector<RequestResult> requests;
  std::vector<QORStandIn::WorldDigest> digests;
};

// A run to make: which request, which call of it, which mode.
struct PlannedRun {
  RequestSweep* request;
  int call;
  bool persistent;
};

// The unfaulted run, traced. It refuses answers that no output can hold, as
// kevhost run does.
ChildRun UnfaultedRun(BoundScene& bound, bool developmentStage);

// The faulted run, in a process that has carried out the requests before
// its own: its request with the fault, then, unless the world is the
// unfaulted run's again, the later requests and the world's release.
ChildRun FaultedRunOf(SceneSteps& steps, const Unfaulted& unfaulted, const PlannedRun& planned);

// The run's record, from how its process ended; counted in its request.
FaultedRun Judge(const PlannedRun& planned, const Isolated& child);

double SecondsSince(std::chrono::steady_clock::time_point start);

}  // namespace kevhost::sweep

#endif
