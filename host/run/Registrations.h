// What loading the module filed in the platform's dictionary.
#ifndef Registrations_h
#define Registrations_h

#include <string>
#include <vector>

namespace kevhost {

// One registration: the class or interface registered, and either the
// interface it was registered for with its creation function, or (for an
// interface's identifier) its framework name.
struct Registration {
  std::string className;
  std::string interface;  // empty for an identifier's registration
  std::string target;     // the creation function's name, or the framework name
};

// The module's registrations at load, in order.
std::vector<Registration> ModuleRegistrations();

}  // namespace kevhost

#endif
