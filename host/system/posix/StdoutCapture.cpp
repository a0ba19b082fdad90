#include "StdoutCapture.h"

#include "Environment.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace kevhost {
namespace {

// Where the capture file was made, and why none could be, for the failures that say so.
std::string folder, unavailable;

// The folder of the process's temporary files: TMPDIR's, as for any program.
std::string TemporaryFolder() {
  const std::optional<std::string> named = EnvironmentVariable("TMPDIR");
  return named && !named->empty() ? *named : "/tmp";
}

// Why `what` failed, as the system said it; no file.
std::FILE* Unavailable(const std::string& what) {
  unavailable = what + ": " + std::strerror(errno);
  return nullptr;
}

// A new file in the folder of temporary files, whose name goes at once:
// nothing is left behind, however the process ends. Kept from the programs
// the host starts.
std::FILE* NewCaptureFile() {
  folder = TemporaryFolder();
  const std::string in = "no file can be made in " + folder + (folder == "/tmp" ? "" : " (TMPDIR)");
  std::string name = folder + "/kevhost-capture-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return Unavailable(in);
  unlink(name.c_str());
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  std::FILE* file = fdopen(fd, "w+");
  if (!file) {
    Unavailable(in);
    close(fd);
  }
  return file;
}

// Empties the file and sets its offset at its start; false when it cannot.
// A file that holds nothing already is not cut: the file system writes its
// inode for every cut, which cost a request more than the request itself.
bool Emptied(int fd) {
  const off_t size = lseek(fd, 0, SEEK_END);
  return size >= 0 && (size == 0 || ftruncate(fd, 0) == 0) && lseek(fd, 0, SEEK_SET) == 0;
}

}  // namespace

// A child of a fork makes its own file: the one it was born with shares
// its offset with the parent's.
std::FILE* StdoutCapture::EmptiedFile() {
  static pid_t owner = 0;
  static std::FILE* file = nullptr;
  if (owner != getpid()) {
    owner = getpid();
    file = NewCaptureFile();
  }
  // Emptied through its descriptor alone, which standard output shares
  // while captured: the stream's own buffer is never used.
  if (file && !Emptied(fileno(file)))
    file = Unavailable("the capture file in " + folder + " cannot be emptied");
  if (!file) throw NoCapture(unavailable);
  return file;
}

int StdoutCapture::SendInto(std::FILE* file) {
  const int saved = dup(STDOUT_FILENO);
  if (saved >= 0 && dup2(fileno(file), STDOUT_FILENO) >= 0) return saved;
  const std::string why = std::strerror(errno);
  if (saved >= 0) close(saved);
  throw NoCapture("standard output cannot be sent into the capture file: " + why);
}

void StdoutCapture::GiveBack(int saved) {
  dup2(saved, STDOUT_FILENO);
  close(saved);
}

size_t StdoutCapture::End() {
  const off_t offset = lseek(STDOUT_FILENO, 0, SEEK_CUR);
  return offset > 0 ? static_cast<size_t>(offset) : 0;
}

std::string StdoutCapture::ReadBack(std::FILE* file, size_t size) {
  std::string text(size, '\0');
  size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(fileno(file), &text[got], size - got, static_cast<off_t>(got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

std::string StdoutCapture::Folder() { return folder; }

}  // namespace kevhost
