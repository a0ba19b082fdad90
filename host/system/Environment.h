// The process's environment variables, which the module reads.
#ifndef Environment_h
#define Environment_h

#include <optional>
#include <string>

namespace kevhost {

std::optional<std::string> EnvironmentVariable(const std::string& name);
void SetEnvironmentVariable(const std::string& name, const std::string& value);
void UnsetEnvironmentVariable(const std::string& name);
// Whether a variable can be set to the empty text. Windows' C runtime, whose
// copy of the environment the module's platform reads, removes a variable
// set so, as the system's shells do.
bool EmptyEnvironmentValuesKept();

}  // namespace kevhost

#endif
