#include "Environment.h"

#include "WindowsText.h"

#include <windows.h>

#include <stdlib.h>

// windows.h names the system's function so, as a macro, over the host's.
#undef SetEnvironmentVariable

// The environment is UTF-16; the C runtime's narrow copy, which getenv
// reads, holds it in the ANSI code page, which cannot hold every name (a
// folder named beyond it is not found): the host reads and writes the
// values wide, and the runtime writes what it changes through to the
// system's block and keeps its narrow copy, the module's, in step.
namespace kevhost {

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const std::wstring wide = Wide(name);
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {
      value.resize(length);
      return Utf8(value);
    }
    value.resize(length);  // the size it needs, its terminating null included
  }
}

// The C runtime removes a variable set to the empty text, as Windows' shells
// do: an empty value is no value there.
void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  _wputenv_s(Wide(name).c_str(), Wide(value).c_str());
}

void UnsetEnvironmentVariable(const std::string& name) { _wputenv_s(Wide(name).c_str(), L""); }

bool EmptyEnvironmentValuesKept() { return false; }

}  // namespace kevhost
