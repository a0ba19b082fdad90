#include "ModuleLocation.h"

namespace kevhost {

// The build tree's path: the host runs from the tree that built it.
std::string BuiltLibraryPath(const std::string& built) { return built; }

}  // namespace kevhost
