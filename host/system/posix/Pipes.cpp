#include "Pipes.h"

#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace kevhost::posix {
namespace {

constexpr size_t kLengthBytes = sizeof(uint64_t);

}  // namespace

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
  const uint64_t length = text.size();
  char header[kLengthBytes];
  std::memcpy(header, &length, kLengthBytes);
  return WriteAll(fd, header, kLengthBytes) && WriteAll(fd, text.data(), text.size());
}

std::optional<std::string> TakeMessage(std::string& pending) {
  if (pending.size() < kLengthBytes) return std::nullopt;
  uint64_t length = 0;
  std::memcpy(&length, pending.data(), kLengthBytes);
  if (pending.size() - kLengthBytes < length) return std::nullopt;
  std::string text = pending.substr(kLengthBytes, length);
  pending.erase(0, kLengthBytes + length);
  return text;
}

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

}  // namespace kevhost::posix
