// Fault injection: counts the platform calls made while armed and fails the
// chosen one (transient) or it and every later one (persistent). While it
// counts it also keeps what the operations with pinned arguments received.
#include "QORStandInCheckHooks.h"
#include "QORStandInChecks.h"

#include <string>
#include <vector>

#include <cstdio>
#include <utility>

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
  std::vector<QORStandIn::FaultCall> trace;
  std::vector<std::pair<std::string, std::string>> arguments;  // operation, what it received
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
  s.arguments.clear();
}

// Out of line, so that the gate's answer outside a sweep saves no registers.
[[gnu::noinline]] bool CountCall(QORStandIn::FaultCall call) {
  FaultState& s = State();
  ++s.calls;
  s.trace.push_back(std::move(call));
  const bool fail =
      s.target > 0 &&
      (s.mode == QORStandIn::FaultMode::Transient ? s.calls == s.target : s.calls >= s.target);
  if (fail) ++s.injected;
  return fail;
}

}  // namespace

namespace QORStandIn {

bool ChecksBuilt() { return true; }

void FaultRecord() { Start(0, FaultMode::Transient); }
void FaultArm(int call, FaultMode mode) { Start(call, mode); }
void FaultDisarm() { g_counting = false; }
int FaultCallCount() { return State().calls; }
const std::vector<FaultCall>& FaultCalls() { return State().trace; }

std::vector<std::string> FaultTrace() {
  std::vector<std::string> names;
  for (const FaultCall& call : State().trace) names.push_back(call.call);
  return names;
}
int FaultsInjected() { return State().injected; }

std::vector<std::string> ArgumentsOf(const std::string& operation) {
  std::vector<std::string> lines;
  for (const auto& [name, text] : State().arguments)
    if (name == operation) lines.push_back(text);
  return lines;
}

std::string ArgumentOf(const void* pointer) {
  if (!pointer) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%p", pointer);
  return text;
}

std::string ArgumentOf(std::nullptr_t) { return "null"; }

std::string ArgumentOf(const GUID& id) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1,
                id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4],
                id.Data4[5], id.Data4[6], id.Data4[7]);
  return text;
}

std::string ArgumentOf(const char* text) { return text ? ArgumentOf(std::string(text)) : "null"; }
std::string ArgumentOf(const std::string& text) { return '"' + text + '"'; }
std::string ArgumentOf(long long number) { return std::to_string(number); }

}  // namespace QORStandIn

namespace QORStandInChecks {

bool Counting() { return g_counting; }

bool ShouldFail(const char* call) { return g_counting && CountCall({call, {}, {}}); }

bool ShouldFail(const char* interface, const char* operation) {
  return g_counting && CountCall({std::string(interface) + "::" + operation, interface, operation});
}

bool QueryShouldFail(const char* interface) {
  return g_counting &&
         CountCall({std::string("QueryInterface(") + interface + ")", interface, "QueryInterface"});
}

void RecordArgumentText(const char* operation, std::string text) {
  State().arguments.emplace_back(operation, std::move(text));
}

}  // namespace QORStandInChecks
