#include "ModuleOutput.h"

#include "QORStandIn.h"
#include "StdoutCapture.h"

#include <string_view>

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

// The lines of `text`, without their newlines; a last line without one counts.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// What the platform logged since its logs were last emptied, which empties
// them; logs that hold nothing, as after most acts, are left as they are.
std::vector<std::string> TakeAssertions() {
  if (QORStandIn::ErrorLog().empty() && QORStandIn::AbendLog().empty() &&
      QORStandIn::ShortAssertions().empty())
    return {};
  std::vector<std::string> lines = Assertions();
  QORStandIn::ClearLogs();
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
    output.printed = Lines(capture.Text());
  }
  output.assertions = TakeAssertions();
  return output;
}

ModuleOutputs::ModuleOutputs() : _capture(std::make_unique<StdoutCapture>()) {}

ModuleOutputs::~ModuleOutputs() = default;

void ModuleOutputs::Capture(const std::function<void()>& act, Place into) {
  // What the host does between acts prints nothing: each act begins where the last ended.
  const size_t begin = _offset;
  act();
  const size_t end = _offset = _capture->Offset();
  std::vector<std::string> assertions = TakeAssertions();
  if (!assertions.empty()) into().assertions = std::move(assertions);
  if (end > begin) _parts.push_back({std::move(into), begin, end});
}

void ModuleOutputs::Finish() {
  const std::string text = _capture->Text();
  for (const Part& part : _parts)
    if (part.end <= text.size())
      part.into().printed = Lines(std::string_view(text).substr(part.begin, part.end - part.begin));
  _parts.clear();
}

}  // namespace kevhost
