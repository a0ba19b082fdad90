/*
 * Sets and unsets variables of this process; the 1 makes setenv replace a value already there.
 */
#include "Environment.h"

#include <stdlib.h>

namespace kevhost {

void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

void UnsetEnvironmentVariable(const std::string& name) { unsetenv(name.c_str()); }

bool EmptyEnvironmentValuesKept() { return true; }

}  // namespace kevhost
