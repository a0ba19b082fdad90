// Development stage, logs and the reset of the stand-in's world. The logs are
// kept in memory so that tests and the host can read what was reported.
#include "QORSystem.h"
#include "QORStandIn.h"
#include "QORStandInGate.h"

#include <cstdio>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Logs {
  bool developmentStage = false;
  QORStandIn::LogSink sink = nullptr;  // null: capture
  std::vector<std::string> error;
  std::vector<std::string> abend;
  std::vector<QORStandIn::ShortAssertion> shortAssertions;
  // What was ever captured, each once: a repeated report costs a look-up, no allocation.
  std::set<std::string, std::less<>> distinctMessages;
  std::vector<std::string> messagesSeen;
  std::set<std::pair<std::string, int>> distinctShortAssertions;
  std::vector<QORStandIn::ShortAssertion> shortAssertionsSeen;
};

Logs& TheLogs() {
  static auto* logs = new Logs;  // never destroyed: lives as long as the process
  return *logs;
}

std::vector<void (*)()>& ResetHooks() {
  static auto* hooks =
      new std::vector<void (*)()>;  // never destroyed: lives as long as the process
  return *hooks;
}

void Log(QORStandIn::LogKind kind, std::vector<std::string>& capture, const char* message) {
  if (!message) message = "";
  Logs& logs = TheLogs();
  if (logs.sink) {
    logs.sink(kind, message);
    return;
  }
  capture.emplace_back(message);
  if (logs.distinctMessages.find(std::string_view(message)) == logs.distinctMessages.end()) {
    logs.distinctMessages.emplace(message);
    logs.messagesSeen.emplace_back(message);
  }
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
  Logs& logs = TheLogs();
  logs.shortAssertions.push_back({file ? file : "", line});
  if (logs.distinctShortAssertions.emplace(logs.shortAssertions.back().file, line).second)
    logs.shortAssertionsSeen.push_back(logs.shortAssertions.back());
  if (TheLogs().developmentStage) std::printf("Assertion failed: %s(%d)\n", file ? file : "", line);
}

namespace QORStandIn {

void SetDevelopmentStage(bool on) { TheLogs().developmentStage = on; }
void SetLogSink(LogSink sink) { TheLogs().sink = sink; }
const std::vector<std::string>& ErrorLog() { return TheLogs().error; }
const std::vector<std::string>& AbendLog() { return TheLogs().abend; }
const std::vector<ShortAssertion>& ShortAssertions() { return TheLogs().shortAssertions; }
const std::vector<std::string>& MessagesSeen() { return TheLogs().messagesSeen; }
const std::vector<ShortAssertion>& ShortAssertionsSeen() { return TheLogs().shortAssertionsSeen; }

void ClearLogs() {
  Logs& logs = TheLogs();
  QORStandInGate::Emptied(&logs.error);
  QORStandInGate::Emptied(&logs.abend);
  QORStandInGate::Emptied(&logs.shortAssertions);
  logs.error.clear();
  logs.abend.clear();
  logs.shortAssertions.clear();
}

void OnReset(void (*hook)()) { ResetHooks().push_back(hook); }

void ResetWorld() {
  for (auto hook : ResetHooks()) hook();
  ClearLogs();
  SetLogSink(nullptr);
  SetDevelopmentStage(false);
}

}  // namespace QORStandIn
