/*
 * Finds the running program's own file, and places built libraries in that same folder, whatever
 * folder their given path names.
 */
#include "ModuleLocation.h"

#include "WindowsText.h"

#include <windows.h>

namespace kevhost {

std::string ProgramFile() {
  std::wstring self(MAX_PATH, L'\0');
  DWORD length;
  // A length equal to the buffer's means the path was cut short: the buffer doubles, 260 to 520.
  while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) ==
         self.size())
    self.resize(self.size() * 2);
  self.resize(length);
  return Utf8(self);
}

std::string BuiltLibraryPath(const std::string& built) {
  const std::string host = ProgramFile();
  const size_t hostSlash = host.find_last_of("\\/");
  const size_t builtSlash = built.find_last_of("\\/");
  if (hostSlash == std::string::npos) return built;
  return host.substr(0, hostSlash + 1) +
         built.substr(builtSlash == std::string::npos ? 0 : builtSlash + 1);
}

}  // namespace kevhost
