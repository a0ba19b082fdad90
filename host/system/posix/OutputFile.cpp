#include "OutputFile.h"

#include "Failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kevhost {
namespace {

Failure CannotWrite(const std::string& path, const std::string& why) {
  return Failure(kTrouble, "cannot write " + path + ": " + why);
}

// Writes all of `text` to the descriptor; answers 0 or the errno of the failure.
int WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

void WriteInPlace(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw CannotWrite(path, std::strerror(errno));
  int error = WriteAll(fd, text);
  if (close(fd) != 0 && !error) error = errno;
  if (error) throw CannotWrite(path, std::strerror(error));
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void WriteAndRename(const std::string& path, const std::string& text, mode_t mode) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw CannotWrite(path, std::strerror(errno));
  int error = fchmod(fd, mode) != 0 ? errno : 0;
  if (!error) error = WriteAll(fd, text);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (!error) return;
  unlink(temporary.c_str());
  throw CannotWrite(path, std::strerror(error));
}

}  // namespace

void WriteOutputFile(const std::string& path, const std::string& text) {
  struct stat target {};
  if (lstat(path.c_str(), &target) != 0) {
    if (errno != ENOENT) throw CannotWrite(path, std::strerror(errno));
    return WriteAndRename(path, text, NewFileMode());
  }
  if (S_ISLNK(target.st_mode)) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) throw CannotWrite(path, std::strerror(errno));
    return WriteOutputFile(resolved, text);
  }
  if (S_ISREG(target.st_mode)) return WriteAndRename(path, text, target.st_mode & 07777);
  if (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode)) return WriteInPlace(path, text);
  throw CannotWrite(path, S_ISDIR(target.st_mode) ? "it is a folder"
                                                  : "it is no file a picture can be written to");
}

}  // namespace kevhost
