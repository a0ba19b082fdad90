#include "ModuleOutput.h"

#include "QORStandIn.h"
#include "StdoutCapture.h"

namespace kevhost {
namespace {

std::string WithoutNewline(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

std::vector<std::string> Assertions() {
  std::vector<std::string> lines;
  for (const std::string& line : QORStandIn::ErrorLog()) lines.push_back(WithoutNewline(line));
  for (const std::string& line : QORStandIn::AbendLog()) lines.push_back(WithoutNewline(line));
  // The short form logs where the check failed: file and line.
  for (const QORStandIn::ShortAssertion& a : QORStandIn::ShortAssertions())
    lines.push_back("Assertion failed: " + a.file + "(" + std::to_string(a.line) + ")");
  return lines;
}

}  // namespace

bool operator==(const ModuleOutput& a, const ModuleOutput& b) {
  return a.assertions == b.assertions && a.printed == b.printed;
}

ModuleOutput CaptureModuleOutput(const std::function<void()>& act) {
  ModuleOutput output;
  {
    StdoutCapture capture;
    act();
    output.printed = capture.Lines();
  }
  output.assertions = Assertions();
  QORStandIn::ClearLogs();
  return output;
}

}  // namespace kevhost
