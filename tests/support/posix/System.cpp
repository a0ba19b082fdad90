#include "System.h"

#include <dlfcn.h>

#include <cstdlib>

namespace kevtest {

void SetEnvironment(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

bool EmptyEnvironmentValuesKept() { return true; }

void* LoadLibraryForever(const std::string& path, std::string& error) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) error = dlerror();
  return library;
}

void* LibrarySymbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace kevtest
