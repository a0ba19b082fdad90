/*
 * Notes a closed descriptor 1 and, when 0 is open, puts /dev/null there, lest a file opened later
 * receive the output.
 */
#include "StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kevhost {

StandardOutput::StandardOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  _closedError = EBADF;
  const int placeholder = open("/dev/null", O_WRONLY);
  if (placeholder >= 0 && placeholder != STDOUT_FILENO) close(placeholder);
}

}  // namespace kevhost
