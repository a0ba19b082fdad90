#include "Environment.h"

#include <stdlib.h>

namespace kevhost {

// Through the C runtime, whose copy of the environment the module's and the
// platform's getenv read. It removes a variable set to the empty text, as
// Windows' shells do: an empty value is no value there.
std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = getenv(name.c_str());
  if (!value) return std::nullopt;
  return value;
}

void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  _putenv_s(name.c_str(), value.c_str());
}

void UnsetEnvironmentVariable(const std::string& name) { _putenv_s(name.c_str(), ""); }

bool EmptyEnvironmentValuesKept() { return false; }

}  // namespace kevhost
