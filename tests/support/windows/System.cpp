#include "System.h"

#include <io.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace kevtest {

namespace {

// The first call measures and the second converts. The length is passed explicitly, so the size
// counts no terminator. Empty text or invalid UTF-8 measures 0 and gives an empty string.
std::wstring Wide(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), size);
  return wide;
}

}  // namespace

// Through the C runtime, whose copy of the environment std::getenv reads.
void SetEnvironment(const char* name, const char* value) { _putenv_s(name, value ? value : ""); }

bool EmptyEnvironmentValuesKept() { return false; }

void* LoadLibraryForever(const std::string& path, std::string& error) {
  // No FreeLibrary follows, so the library stays loaded.
  HMODULE library = LoadLibraryW(Wide(path).c_str());
  if (!library) error = "LoadLibraryW failed with error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(library);
}

void* LibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

bool ForksProcesses() { return false; }

std::optional<std::string> InForkedChild(const std::function<std::string()>&) {
  return std::nullopt;
}

void WriteStandardOutputDescriptor(std::string_view bytes) {
  while (!bytes.empty()) {
    const int n = _write(1, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (n <= 0) return;
    // A write may take fewer bytes than asked, so the rest goes round again.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace kevtest
