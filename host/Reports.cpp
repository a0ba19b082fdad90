#include "Reports.h"

#include "QORStandIn.h"

#include <sys/types.h>
#include <unistd.h>
#include <cstdio>

namespace kevhost {
namespace {

// The temporary file that captures standard output, made once per process
// (a child of a sweep makes its own) and emptied before each capture: making
// one per request cost more than the request.
std::FILE* CaptureFile() {
  static pid_t owner = 0;
  static std::FILE* file = nullptr;
  if (owner != getpid()) {
    owner = getpid();
    file = std::tmpfile();
  }
  if (file && ftruncate(fileno(file), 0) != 0) file = nullptr;
  if (file) std::rewind(file);
  return file;
}

// Standard output sent to the capture file for as long as the capture lives.
class StdoutCapture {
 public:
  StdoutCapture() {
    std::fflush(stdout);
    _file = CaptureFile();
    _saved = _file ? dup(STDOUT_FILENO) : -1;
    if (_saved >= 0) dup2(fileno(_file), STDOUT_FILENO);
  }
  ~StdoutCapture() { Restore(); }
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  std::vector<std::string> Lines() {
    Restore();
    std::vector<std::string> lines;
    if (!_file) return lines;
    std::rewind(_file);
    std::string line;
    for (int c; (c = std::fgetc(_file)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
      } else {
        lines.push_back(line);
        line.clear();
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

 private:
  void Restore() {
    if (_saved < 0) return;
    std::fflush(stdout);
    dup2(_saved, STDOUT_FILENO);
    close(_saved);
    _saved = -1;
  }
  std::FILE* _file = nullptr;
  int _saved = -1;
};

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

Reports CaptureReports(const std::function<void()>& act) {
  Reports reports;
  {
    StdoutCapture capture;
    act();
    reports.printed = capture.Lines();
  }
  reports.assertions = Assertions();
  QORStandIn::ClearLogs();
  return reports;
}

}  // namespace kevhost
