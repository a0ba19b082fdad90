// Shared libraries loaded into the process as the platform loads a module:
// every symbol resolved at once, none of them made global.
#ifndef Library_h
#define Library_h

#include "Failure.h"

#include <string>

namespace kevhost {

class Library {
 public:
  // Loads the library at `path`, or throws `failure` followed by why it
  // could not be loaded. A library stays loaded as long as the process
  // lives, unless it is closed.
  static Library Load(const std::string& path, const Failure& failure);

  // The address of the exported symbol of this name, or null when there is none.
  void* Find(const char* name) const;
  // The same, searched as the library's own code finds it: among its exports
  // and those of the libraries it links.
  void* FindLinked(const char* name) const;
  void Close();

 private:
  explicit Library(void* handle) : _handle(handle) {}
  void* _handle;
};

// The name of the exported function at this address, or "?".
std::string SymbolName(const void* address);

}  // namespace kevhost

#endif
