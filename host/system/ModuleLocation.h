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

// The file of this program, as the system started it: where a process of
// it is started anew from.
std::string ProgramFile();

// Where the library the build wrote to `built` is found when the host runs:
// on POSIX at that path, on Windows in the folder of kevhost.exe, where a
// Windows build puts every program and DLL.
std::string BuiltLibraryPath(const std::string& built);

}  // namespace kevhost

#endif
