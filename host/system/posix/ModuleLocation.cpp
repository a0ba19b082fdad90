#include "ModuleLocation.h"

#include <limits.h>
#include <unistd.h>

namespace kevhost {

std::string ProgramFile() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : "/proc/self/exe";
}

// The build tree's path: the host runs from the tree that built it.
std::string BuiltLibraryPath(const std::string& built) { return built; }

}  // namespace kevhost
