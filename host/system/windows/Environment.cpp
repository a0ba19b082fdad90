#include "Environment.h"

#include <stdlib.h>

namespace kevhost {

// The C runtime removes a variable set to the empty text, as Windows' shells
// do: an empty value is no value there.
void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  _putenv_s(name.c_str(), value.c_str());
}

void UnsetEnvironmentVariable(const std::string& name) { _putenv_s(name.c_str(), ""); }

bool EmptyEnvironmentValuesKept() { return false; }

}  // namespace kevhost
