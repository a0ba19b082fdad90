#include "Pipes.h"

#include "StartedProcess.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace kevhost::posix {

bool WriteAll(int fd, const char* data, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SendMessage(int fd, const std::string& text) {
  const std::string framed = Framed(text);
  return WriteAll(fd, framed.data(), framed.size());
}

std::optional<std::string> TakeMessage(std::string& pending) { return TakeFramed(pending); }

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

}  // namespace kevhost::posix
