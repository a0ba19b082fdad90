// Loads the module as the platform does: with dlopen, so that its static
// registrations run at load.
#ifndef ModuleLoader_h
#define ModuleLoader_h

#include <string>

namespace kevhost {

// The path of the module: $QOR_KEV_MODULE, else the one built beside the host.
std::string ModulePath();
// Loads the module once; answers false and sets `error` when it cannot.
bool LoadModule(const std::string& path, std::string& error);
// An exported symbol of the loaded module (of the program itself when the
// module is linked in), or null.
void* FindModuleSymbol(const char* name);
// Name of the exported function at this address, or "?".
std::string SymbolName(const void* address);

}  // namespace kevhost

#endif
