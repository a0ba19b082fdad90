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
  // Emptied through its descriptor alone, which standard output shares
  // while captured: the stream's own buffer is never used.
  if (file && (ftruncate(fileno(file), 0) != 0 || lseek(fileno(file), 0, SEEK_SET) != 0))
    file = nullptr;
  return file;
}

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  _file = CaptureFile();
  _saved = _file ? dup(STDOUT_FILENO) : -1;
  if (_saved >= 0) dup2(fileno(_file), STDOUT_FILENO);
}

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  std::fflush(stdout);
  const off_t offset = lseek(STDOUT_FILENO, 0, SEEK_CUR);
  return offset > 0 ? static_cast<size_t>(offset) : 0;
}

std::string StdoutCapture::ReadBack(size_t size) const {
  std::string text(size, '\0');
  size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(fileno(_file), &text[got], size - got, static_cast<off_t>(got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

void StdoutCapture::Restore() {
  if (_saved < 0) return;
  std::fflush(stdout);
  dup2(_saved, STDOUT_FILENO);
  close(_saved);
  _saved = -1;
}

}  // namespace kevhost
