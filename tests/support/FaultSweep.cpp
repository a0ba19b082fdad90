/*
 * Carries a scenario through its sweep: RunFaultSweep fills in a SweepRun with the step to fail,
 * RunOnce hands it to the scenario, and the scenario's Measure call arms that step around the
 * operation alone and stores result and reports in the same SweepRun. The fault plan, trace and
 * logs are global to QORStandIn, so runs go strictly one after another, and what a run leaves
 * there is read before the next begins.
 */
#include "FaultSweep.h"
#include "QORStandInChecks.h"

#include <cstdlib>
#include <sstream>

namespace kevtest {

namespace {

const char* ModeName(QORStandIn::FaultMode mode) {
  return mode == QORStandIn::FaultMode::Transient ? "transient" : "persistent";
}

// The single step that QOR_FAULT_STEP asks for, if any.
bool OnlyStep(int& call, QORStandIn::FaultMode& mode) {
  // "3:persistent" gives call 3, persistent; "3" alone, or any other word after the colon, gives
  // transient. Text without a leading number reads as 0, which answers false and leaves the sweep
  // whole.
  const char* only = std::getenv("QOR_FAULT_STEP");
  if (!only || !*only) return false;
  std::string text(only);
  const auto colon = text.find(':');
  call = std::atoi(text.substr(0, colon).c_str());
  mode = colon != std::string::npos && text.substr(colon + 1) == "persistent"
             ? QORStandIn::FaultMode::Persistent
             : QORStandIn::FaultMode::Transient;
  return call > 0;
}

// Runs the scenario once under `step`'s plan; false if it never measured.
bool RunOnce(const std::function<void(SweepRun&)>& scenario, SweepRun& run) {
  QORStandIn::ClearLogs();
  scenario(run);
  QORStandIn::FaultDisarm();
  QORStandIn::ResetWorld();
  return true;
}

}  // namespace

HRESULT SweepRun::Measure(const std::function<HRESULT()>& operation) {
  QORStandIn::ClearLogs();
  // Call 0 marks the counting run: calls are recorded and none is failed.
  if (step.call == 0)
    QORStandIn::FaultRecord();
  else
    QORStandIn::FaultArm(step.call, step.mode);
  step.result = operation();
  QORStandIn::FaultDisarm();
  step.reports = Reports();
  measured = true;
  return step.result;
}

std::vector<std::string> RunFaultSweep(const std::function<void(SweepRun&)>& scenario,
                                       const std::function<void(const SweepStep&)>& check) {
  SweepRun counting;
  RunOnce(scenario, counting);
  // A copy, since the names serve every later run and are the answer too.
  const std::vector<std::string> calls = QORStandIn::FaultTrace();
  EXPECT_TRUE(counting.measured) << "the scenario never called Measure";
  EXPECT_TRUE(QORStandIn::AuditClean()) << "counting run left alive:\n" << QORStandIn::AuditTable();
  const int n = static_cast<int>(calls.size());

  int onlyCall = 0;
  QORStandIn::FaultMode onlyMode{};
  const bool single = OnlyStep(onlyCall, onlyMode);
  for (QORStandIn::FaultMode mode :
       {QORStandIn::FaultMode::Transient, QORStandIn::FaultMode::Persistent}) {
    for (int call = 1; call <= n; ++call) {
      if (single && (call != onlyCall || mode != onlyMode)) continue;
      std::ostringstream where;
      where << "fault at call " << call << " of " << n << " (" << calls[call - 1] << "), "
            << ModeName(mode);
      SCOPED_TRACE(where.str());
      SweepRun run;
      run.step.call = call;
      run.step.mode = mode;
      run.step.operation = calls[call - 1];
      run.calls = n;
      RunOnce(scenario, run);
      EXPECT_GE(QORStandIn::FaultsInjected(), 1) << "the faulted call was never made";
      EXPECT_TRUE(QORStandIn::AuditClean()) << "left alive:\n" << QORStandIn::AuditTable();
      if (check) check(run.step);
    }
  }

  // One call beyond the last: the operation completes untouched.
  SweepRun beyond;
  // After 5 counted calls this arms call 6, and Unfaulted() answers true because 6 > 5.
  beyond.step.call = n + 1;
  beyond.calls = n;
  RunOnce(scenario, beyond);
  EXPECT_EQ(QORStandIn::FaultsInjected(), 0) << "the operation made more calls than counted";
  EXPECT_EQ(QORStandIn::FaultCallCount(), n);
  EXPECT_EQ(beyond.step.result, counting.step.result);
  return calls;
}

}  // namespace kevtest
