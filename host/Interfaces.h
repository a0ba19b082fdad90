// The interfaces a scene may name, by the names the platform gives them.
#ifndef Interfaces_h
#define Interfaces_h

#include "QORPlatformTypes.h"

#include <string>

namespace kevhost {

// The identifier of the named interface, or null when the platform has none of that name.
const IID* InterfaceNamed(const std::string& name);

}  // namespace kevhost

#endif
