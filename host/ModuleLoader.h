// Loads the module as the platform does: with dlopen, so that its static
// registrations run at load; and the platform's markup code, which
// constructs the module's tooltip items, beside it.
#ifndef ModuleLoader_h
#define ModuleLoader_h

#include <string>

namespace kevhost {

// The path of the module: $QOR_KEV_MODULE, else the one built beside the host.
std::string ModulePath();
// Loads the module once; answers false and sets `error` when it cannot, or
// when the library is not the module.
bool LoadModule(const std::string& path, std::string& error);
// An exported function of the markup code, which is loaded on first use and
// must work with the module loaded; null with `error` set when it cannot be had.
void* FindMarkupSymbol(const char* name, std::string& error);
// Name of the exported function at this address, or "?".
std::string SymbolName(const void* address);

}  // namespace kevhost

#endif
