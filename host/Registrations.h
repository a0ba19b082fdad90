#ifndef Registrations_h
#define Registrations_h

#include <ostream>

namespace kevhost {

// One line per registration the module made at load, in order: row, class or
// interface, interface registered, creation function or framework name.
void PrintRegistrations(std::ostream& out);

}  // namespace kevhost

#endif
