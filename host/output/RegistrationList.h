// The module's load-time registrations as lines: row, class or interface,
// interface registered, creation function; or, for an identifier, row,
// interface, "(identifier)", framework name.
#ifndef RegistrationList_h
#define RegistrationList_h

#include "Registrations.h"

#include <string>
#include <vector>

namespace kevhost {

std::string RegistrationList(const std::vector<Registration>& registrations);

}  // namespace kevhost

#endif
