#include "StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kevhost::cli {

StandardOutput::StandardOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  _closedError = EBADF;
  const int placeholder = open("/dev/null", O_WRONLY);
  if (placeholder >= 0 && placeholder != STDOUT_FILENO) close(placeholder);
}

bool StandardInputClosed() {
  static const bool closed = [] {
    if (fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
    // Kept taken, so that no file the program opens is read as standard input.
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDIN_FILENO) close(placeholder);
    return true;
  }();
  return closed;
}

void StandardOutput::Write(std::string_view text) {
  if (_closedError || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && !_writeError)
    _writeError = errno;
}

bool StandardOutput::Failed() const { return _closedError || std::ferror(stdout); }

std::string StandardOutput::Finish() {
  if (_closedError) return std::strerror(_closedError);
  errno = 0;
  if (std::fflush(stdout) != 0 && !_writeError) _writeError = errno;
  if (!std::ferror(stdout)) return {};
  // The error may have been met by a flush elsewhere, its errno gone since.
  return _writeError ? std::strerror(_writeError) : "write error";
}

}  // namespace kevhost::cli
