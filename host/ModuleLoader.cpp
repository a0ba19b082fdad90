#include "ModuleLoader.h"

#include "QORStandIn.h"

#include <dlfcn.h>
#include <cstdlib>

namespace kevhost {
namespace {

void* module = nullptr;
void* markup = nullptr;

// A function the module exports, through which the markup code's own link
// to the module is told apart from another copy of it.
constexpr const char* kModuleWitness = "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc";

std::string LoadError(const std::string& what, const std::string& path) {
  const char* why = dlerror();
  return "cannot load " + what + " " + path + ": " + (why ? why : "unknown error");
}

bool LoadMarkup(std::string& error) {
  if (markup) return true;
  if (!module) {
    error = "the module is not loaded";
    return false;
  }
  // The markup code links the module by its library name: loaded already,
  // it is the same module, unless the one loaded goes by another name.
  void* handle = dlopen(QOR_MARKUP_DEFAULT_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = LoadError("the markup code", QOR_MARKUP_DEFAULT_PATH);
    return false;
  }
  if (dlsym(handle, kModuleWitness) != dlsym(module, kModuleWitness)) {
    dlclose(handle);
    error = "the markup code " + std::string(QOR_MARKUP_DEFAULT_PATH) +
            " links another module than the one loaded";
    return false;
  }
  markup = handle;
  return true;
}

}  // namespace

std::string ModulePath() {
  const char* path = std::getenv("QOR_KEV_MODULE");
  return path && *path ? path : QOR_MODULE_DEFAULT_PATH;
}

bool LoadModule(const std::string& path, std::string& error) {
  if (module) return true;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = std::string("cannot load the module: ") + (why ? why : "unknown error");
    return false;
  }
  // The module files its classes in the dictionary as it loads; a library
  // that filed nothing and has none of its functions is another library.
  if (QORStandIn::Registrations().empty() && !dlsym(handle, kModuleWitness)) {
    dlclose(handle);
    error =
        "not the module: loading it filed no registration, and it has none of the module's "
        "creation functions";
    return false;
  }
  module = handle;
  return true;
}

void* FindMarkupSymbol(const char* name, std::string& error) {
  if (!LoadMarkup(error)) return nullptr;
  void* symbol = dlsym(markup, name);
  if (!symbol) error = "the markup code exports no " + std::string(name);
  return symbol;
}

std::string SymbolName(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) && info.dli_sname) return info.dli_sname;
  return "?";
}

}  // namespace kevhost
