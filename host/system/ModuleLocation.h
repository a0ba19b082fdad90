// Where the host finds the module it loads and the platform's markup code,
// which constructs the module's tooltip items.
#ifndef ModuleLocation_h
#define ModuleLocation_h

#include <string>

namespace kevhost {

// $QOR_KEV_MODULE, else the module built beside the host.
std::string DefaultModulePath();
// The markup code built beside the host.
std::string MarkupPath();

}  // namespace kevhost

#endif
