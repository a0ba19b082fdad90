/*
 * Finds out once per process whether descriptor 0 is closed, and opens /dev/null in its place so
 * that no later file lands there.
 */
#include "InputFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kevhost {

bool StandardInputClosed() {
  static const bool closed = [] {
    if (fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDIN_FILENO) close(placeholder);
    return true;
  }();
  return closed;
}

}  // namespace kevhost
