#include "StdoutCapture.h"

#include <sys/types.h>
#include <unistd.h>

namespace kevhost {
namespace {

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

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  _file = CaptureFile();
  _saved = _file ? dup(STDOUT_FILENO) : -1;
  if (_saved >= 0) dup2(fileno(_file), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() { Restore(); }

std::vector<std::string> StdoutCapture::Lines() {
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

void StdoutCapture::Restore() {
  if (_saved < 0) return;
  std::fflush(stdout);
  dup2(_saved, STDOUT_FILENO);
  close(_saved);
  _saved = -1;
}

}  // namespace kevhost
