// Fault injection: counts the platform calls made while armed and fails the
// chosen one (transient) or it and every later one (persistent).
#include "QORStandInCheckHooks.h"
#include "QORStandInChecks.h"

#include <string>
#include <vector>

namespace {

// Apart from the rest of the state and constant-initialized, so that the
// gate's answer outside a sweep, at nearly every platform call, is one load
// with no guard of a function-local static to pass.
bool g_counting = false;

struct FaultState {
  int target = 0;  // 0: fail nothing
  QORStandIn::FaultMode mode = QORStandIn::FaultMode::Transient;
  int calls = 0;
  int injected = 0;
  std::vector<std::string> trace;
};

FaultState& State() {
  static auto* state = new FaultState;  // never destroyed: lives as long as the process
  return *state;
}

void Start(int target, QORStandIn::FaultMode mode) {
  FaultState& s = State();
  g_counting = true;
  s.target = target;
  s.mode = mode;
  s.calls = 0;
  s.injected = 0;
  s.trace.clear();
}

// Out of line, so that the gate's answer outside a sweep saves no registers.
[[gnu::noinline]] bool CountCall(const char* operation) {
  FaultState& s = State();
  ++s.calls;
  s.trace.emplace_back(operation);
  const bool fail = s.target > 0 && (s.mode == QORStandIn::FaultMode::Transient
                                         ? s.calls == s.target
                                         : s.calls >= s.target);
  if (fail) ++s.injected;
  return fail;
}

}  // namespace

namespace QORStandIn {

void FaultRecord() { Start(0, FaultMode::Transient); }
void FaultArm(int call, FaultMode mode) { Start(call, mode); }
void FaultDisarm() { g_counting = false; }
int FaultCallCount() { return State().calls; }
const std::vector<std::string>& FaultTrace() { return State().trace; }
int FaultsInjected() { return State().injected; }

}  // namespace QORStandIn

namespace QORStandInChecks {

bool Counting() { return g_counting; }

bool ShouldFail(const char* operation) { return g_counting && CountCall(operation); }

}  // namespace QORStandInChecks
