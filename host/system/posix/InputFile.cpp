#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <limits>

namespace kevhost {
namespace {

constexpr size_t kBlock = size_t(1) << 16;

// The size a regular file says it has, or 0 when it says none (a device, a pipe).
size_t KnownSize(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? static_cast<size_t>(status.st_size)
                                                            : 0;
}

// Reads the descriptor to its end, or to the bound. A file of known size
// is read into room for one byte more than it holds, so that it is read
// without a copy; anything else into room that doubles as it fills.
std::string ReadAll(int fd, const Failure& failure, const std::optional<InputBound>& bound) {
  const size_t limit = bound ? bound->bytes : std::numeric_limits<size_t>::max();
  const size_t known = KnownSize(fd);
  if (known > limit) throw bound->tooLarge;
  std::string text(known ? known + 1 : kBlock, '\0');
  size_t size = 0;
  for (;;) {
    if (size == text.size()) text.resize(text.size() * 2);
    const ssize_t got = read(fd, &text[size], text.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure.Because(std::strerror(errno));
    if (got == 0) break;
    const void* nul = bound ? std::memchr(&text[size], '\0', static_cast<size_t>(got)) : nullptr;
    size += static_cast<size_t>(got);
    if (nul) {
      size = static_cast<size_t>(static_cast<const char*>(nul) - text.data()) + 1;
      break;
    }
    if (size > limit) throw bound->tooLarge;
  }
  text.resize(size);
  return text;
}

}  // namespace

std::string ReadInputFile(const std::string& path, const Failure& failure,
                          const std::optional<InputBound>& bound) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw failure.Because(std::strerror(errno));
  try {
    std::string text = ReadAll(fd, failure, bound);
    close(fd);
    return text;
  } catch (...) {
    close(fd);
    throw;
  }
}

std::string ReadStandardInput(const Failure& failure, const std::optional<InputBound>& bound) {
  return ReadAll(STDIN_FILENO, failure, bound);
}

}  // namespace kevhost
