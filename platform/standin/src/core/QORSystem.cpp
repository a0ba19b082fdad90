// Development stage, logs and the reset of the stand-in's world. The logs are
// kept in memory so that tests and the host can read what was reported.
#include "QORSystem.h"
#include "QORStandIn.h"

#include <cstdio>
#include <vector>

namespace {

struct Logs {
  bool developmentStage = false;
  QORStandIn::LogSink sink = nullptr;  // null: capture
  std::vector<std::string> error;
  std::vector<std::string> abend;
  std::vector<QORStandIn::ShortAssertion> shortAssertions;
};

Logs& TheLogs() {
  static auto* logs = new Logs;  // never destroyed: lives as long as the process
  return *logs;
}

std::vector<void (*)()>& ResetHooks() {
  static auto* hooks = new std::vector<void (*)()>;  // never destroyed: lives as long as the process
  return *hooks;
}

void Log(QORStandIn::LogKind kind, std::vector<std::string>& capture, const char* message) {
  if (!message) message = "";
  if (TheLogs().sink)
    TheLogs().sink(kind, message);
  else
    capture.emplace_back(message);
}

}  // namespace

int QORDevelopmentStage(int) { return TheLogs().developmentStage ? 1 : 0; }
void QORSysLogError(const char* message) {
  Log(QORStandIn::LogKind::Error, TheLogs().error, message);
}
void QORSysLogAbend(const char* message) {
  Log(QORStandIn::LogKind::Abend, TheLogs().abend, message);
}

extern "C" void __OmyAssertionFailed(const char* file, int line) {
  TheLogs().shortAssertions.push_back({file ? file : "", line});
  if (TheLogs().developmentStage) std::printf("Assertion failed: %s(%d)\n", file ? file : "", line);
}

namespace QORStandIn {

void SetDevelopmentStage(bool on) { TheLogs().developmentStage = on; }
void SetLogSink(LogSink sink) { TheLogs().sink = sink; }
const std::vector<std::string>& ErrorLog() { return TheLogs().error; }
const std::vector<std::string>& AbendLog() { return TheLogs().abend; }
const std::vector<ShortAssertion>& ShortAssertions() { return TheLogs().shortAssertions; }

void ClearLogs() {
  TheLogs().error.clear();
  TheLogs().abend.clear();
  TheLogs().shortAssertions.clear();
}

void OnReset(void (*hook)()) { ResetHooks().push_back(hook); }

void ResetWorld() {
  for (auto hook : ResetHooks()) hook();
  ClearLogs();
  SetLogSink(nullptr);
  SetDevelopmentStage(false);
}

}  // namespace QORStandIn
