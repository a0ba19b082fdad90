#include "FileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kevhost {

std::optional<FileMapping> MapFile(const std::string& path) {
  // Only a regular file is opened here: a named pipe's reader waits for its
  // writer, and one that went again would lose what the writer sends. Nor
  // does the open wait, should the path have become one in between.
  struct stat named {};
  if (stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  void* data = MAP_FAILED;
  // The size is the open file's, so that the mapping holds no page beyond its end.
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    data = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                fd, 0);
  close(fd);
  if (data == MAP_FAILED) return std::nullopt;
  return FileMapping{static_cast<const char*>(data), static_cast<size_t>(status.st_size)};
}

void Unmap(const FileMapping& mapping) { munmap(const_cast<char*>(mapping.data), mapping.size); }

}  // namespace kevhost
