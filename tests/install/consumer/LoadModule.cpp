// The consumer's one call to the system: loading the module.
#include <cstdio>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Loads the module at a UTF-8 path and leaves it loaded, printing the system's reason to stderr
// when that fails.
bool LoadModule(const char* path) {
#if defined(_WIN32)
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0)), 0);
  MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), static_cast<int>(wide.size()));
  if (LoadLibraryW(wide.c_str())) return true;
  std::fprintf(stderr, "LoadLibraryW failed with error %lu\n", GetLastError());
#else
  // RTLD_NOW resolves all undefined symbols during the load, so a missing function fails here and
  // not at its first call.
  if (dlopen(path, RTLD_NOW | RTLD_LOCAL)) return true;
  std::fprintf(stderr, "%s\n", dlerror());
#endif
  return false;
}
