// Modules' shared libraries, loaded with dlopen as the platform loads them:
// their registrations run as they load, and every request then crosses the
// boundary between a module's library and its platform's, as in the real
// setting.
#ifndef ModuleLibrary_h
#define ModuleLibrary_h

#include "QORStandIn.h"

#include <dlfcn.h>

namespace kevbench {

// The module's rows in the dictionary: 19 classes and 3 interfaces.
constexpr size_t kModuleRegistrations = 22;

// Loads the module's library at `path` once, for the whole process; false
// when it cannot be loaded or did not make the module's registrations.
inline bool LoadModuleLibrary(const char* path) {
  static const bool loaded = dlopen(path, RTLD_NOW | RTLD_LOCAL) &&
                             QORStandIn::Registrations().size() == kModuleRegistrations;
  return loaded;
}

// Loads the reference model's module library once; false when it cannot be loaded.
inline bool LoadReferenceModule(const char* path) {
  static const bool loaded = dlopen(path, RTLD_NOW | RTLD_LOCAL) != nullptr;
  return loaded;
}

}  // namespace kevbench

#endif
