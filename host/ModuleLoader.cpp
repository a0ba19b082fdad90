#include "ModuleLoader.h"

#include <cstdlib>
#include <dlfcn.h>

namespace kevhost {

std::string ModulePath() {
  const char* path = std::getenv("QOR_KEV_MODULE");
  return path && *path ? path : QOR_MODULE_DEFAULT_PATH;
}

namespace {
void* handle = nullptr;
}  // namespace

bool LoadModule(const std::string& path, std::string& error) {
  if (handle) return true;
  handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = "cannot load the module " + path + ": " + (why ? why : "unknown error");
    return false;
  }
  return true;
}

void* FindModuleSymbol(const char* name) { return dlsym(handle ? handle : RTLD_DEFAULT, name); }

std::string SymbolName(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) && info.dli_sname) return info.dli_sname;
  return "?";
}

}  // namespace kevhost
