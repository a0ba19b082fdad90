#include "OutputFile.h"

#include "Failure.h"
#include "Workers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kevhost {
namespace {

// How many symbolic links a target may lie behind, as the system allows in a path.
constexpr int kMaxLinks = 40;

// Each step answers an empty string once the text is written, else why
// not; WriteOutputFile says it of the path the command line named.

// How much is written at once, between looks for a signal that ends the process.
constexpr size_t kPiece = size_t(1) << 20;

// Writes all of `text` to the descriptor; answers 0, the errno of the
// failure, or EINTR once a signal held off by `held` came.
int WriteAll(int fd, const std::string& text, const EndingSignalsHeld* held = nullptr) {
  for (size_t done = 0; done < text.size();) {
    if (held && held->Came()) return EINTR;
    const ssize_t n = write(fd, text.data() + done, std::min(text.size() - done, kPiece));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string WriteInPlace(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  int error = WriteAll(fd, text);
  if (close(fd) != 0 && !error) error = errno;
  return error ? std::strerror(error) : std::string();
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string WriteAndRename(const std::string& path, const std::string& text, mode_t mode) {
  // A signal that ends the process waits until the new file is renamed or removed.
  const EndingSignalsHeld held;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return std::strerror(errno);
  int error = fchmod(fd, mode) != 0 ? errno : 0;
  if (!error) error = WriteAll(fd, text, &held);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && held.Came()) error = EINTR;
  if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (!error) return "";
  unlink(temporary.c_str());
  return std::strerror(error);
}

// Where a symbolic link leads: its text, taken from the link's folder when it is relative.
bool LinkTarget(const std::string& link, std::string& target) {
  char text[PATH_MAX];
  const ssize_t n = readlink(link.c_str(), text, sizeof text - 1);
  if (n < 0) return false;
  target.assign(text, static_cast<size_t>(n));
  const size_t slash = link.rfind('/');
  if (target[0] != '/' && slash != std::string::npos) target = link.substr(0, slash + 1) + target;
  return true;
}

bool IsDevice(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode); }

// Why a regular file is not to be replaced, or empty when it may be: it was
// made read-only (no write permission for anyone, which holds root back too,
// as Windows' read-only attribute does), or this user may not write it. Any
// other trouble is the rename's to meet.
std::string Unwritable(const std::string& path, mode_t mode) {
  if ((mode & 0222) == 0) return "it is read-only";
  return access(path.c_str(), W_OK) != 0 && errno == EACCES ? std::strerror(EACCES) : "";
}

std::string Replace(const std::string& path, const std::string& text, mode_t mode) {
  const std::string why = Unwritable(path, mode);
  return why.empty() ? WriteAndRename(path, text, mode & 07777) : why;
}

// The rule, `links` links deep into the chain that `path` ends.
std::string Write(const std::string& path, const std::string& text, int links) {
  struct stat target {};
  if (lstat(path.c_str(), &target) != 0) {
    if (errno != ENOENT) return std::strerror(errno);
    return WriteAndRename(path, text, NewFileMode());
  }
  if (S_ISLNK(target.st_mode)) {
    // A device behind the link (/dev/stdout) is written through it; a file
    // behind it, or none yet, where the link leads.
    struct stat followed {};
    if (stat(path.c_str(), &followed) == 0 && IsDevice(followed.st_mode))
      return WriteInPlace(path, text);
    std::string next;
    if (links >= kMaxLinks) return std::strerror(ELOOP);
    if (!LinkTarget(path, next)) return std::strerror(errno);
    return Write(next, text, links + 1);
  }
  if (S_ISREG(target.st_mode)) return Replace(path, text, target.st_mode);
  if (IsDevice(target.st_mode)) return WriteInPlace(path, text);
  return S_ISDIR(target.st_mode) ? "it is a folder" : "it is no file a picture can be written to";
}

// Whether the two files are one.
bool Same(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

void WriteOutputFile(const std::string& path, const std::string& text) {
  const std::string why = Write(path, text, 0);
  if (!why.empty()) throw Failure(kTrouble, path, "", "cannot write: " + why);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && Same(first, second);
}

bool IsStandardOutput(const std::string& path) {
  struct stat target {};
  struct stat out {};
  return stat(path.c_str(), &target) == 0 && fstat(STDOUT_FILENO, &out) == 0 && Same(target, out);
}

}  // namespace kevhost
