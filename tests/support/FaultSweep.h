// Fault-injection sweep: runs a scenario once counting the platform calls
// that its operation makes (N), then once per call and mode with that call
// failed, transient (only it) and persistent (it and every later one), and
// finally with call N+1 armed, which must inject nothing. After every run the
// audit must be clean.
//
// QOR_FAULT_STEP=<call>:<transient|persistent> reruns a single step.
#ifndef FaultSweep_h
#define FaultSweep_h

#include "KEVTest.h"
#include "QORStandInChecks.h"

#include <functional>

namespace kevtest {

struct SweepStep {
  int call = 0;  // 0 in the counting run
  QORStandIn::FaultMode mode = QORStandIn::FaultMode::Transient;
  std::string operation;  // the platform call that was failed
  HRESULT result = S_OK;
  std::vector<Report> reports;
};

class SweepRun {
 public:
  // Runs the operation under the fault plan of this run.
  HRESULT Measure(const std::function<HRESULT()>& operation);
  // True in the counting run and the run beyond the last call: nothing is failed.
  bool Unfaulted() const { return step.call == 0 || step.call > calls; }

 private:
  friend std::vector<std::string> RunFaultSweep(const std::function<void(SweepRun&)>&,
                                                const std::function<void(const SweepStep&)>&);
  SweepStep step;
  int calls = 0;
  bool measured = false;
};

// The scenario builds what it needs, calls run.Measure once, and lets
// everything go. `check` sees every faulted step. Answers the names of the
// platform calls of the counting run, in order.
std::vector<std::string> RunFaultSweep(const std::function<void(SweepRun&)>& scenario,
                                       const std::function<void(const SweepStep&)>& check = {});

}  // namespace kevtest

#endif
