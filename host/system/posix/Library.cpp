/*
 * Opens a shared library, looks up its symbols, closes it, and names the symbol an address belongs
 * to.
 */
#include "Library.h"

#include <dlfcn.h>

namespace kevhost {

Library Library::Load(const std::string& path, const Failure& failure) {
  // RTLD_NOW makes an unresolved function fail here rather than at its first call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) return Library(handle);
  const char* why = dlerror();
  throw failure.Because(why ? why : "unknown error");
}

void* Library::Find(const char* name) const { return _handle ? dlsym(_handle, name) : nullptr; }

// dlsym searches the library's own dependencies after it.
void* Library::FindLinked(const char* name) const { return Find(name); }

void Library::Close() {
  if (_handle) dlclose(_handle);
  // A second Close then does nothing, and Find answers null.
  _handle = nullptr;
}

std::string SymbolName(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) && info.dli_sname) return info.dli_sname;
  return "?";
}

}  // namespace kevhost
