#include "Environment.h"

#include <cstdlib>

namespace kevhost {

// Through the C runtime on both systems, whose copy of the environment the
// module's and the platform's getenv read.
std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return value;
}

}  // namespace kevhost
