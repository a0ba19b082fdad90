#include "Environment.h"

#include <stdlib.h>

namespace kevhost {

// Through the C runtime, whose copy of the environment the module's and the
// platform's getenv read.
std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = getenv(name.c_str());
  if (!value) return std::nullopt;
  return value;
}

void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

void UnsetEnvironmentVariable(const std::string& name) { unsetenv(name.c_str()); }

bool EmptyEnvironmentValuesKept() { return true; }

}  // namespace kevhost
