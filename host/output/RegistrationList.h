// The module's load-time registrations, in order: a row per registration,
// of an extension (its class, the interface it implements for the late
// type, its creation function) or of an interface's identifier (the
// interface and its framework).
#ifndef RegistrationList_h
#define RegistrationList_h

#include "Registrations.h"

#include <string>
#include <vector>

namespace kevhost {

// A header line, then a line per registration: row, class or interface,
// interface registered ("(identifier)" for an identifier), creation
// function or framework, separated by tabs.
std::string RegistrationList(const std::vector<Registration>& registrations);
// A record per registration: {"record": "registration", "row", "kind":
// "extension", "class", "interface", "creation"} or {..., "kind":
// "identifier", "interface", "framework"}.
std::string RegistrationJsonLines(const std::vector<Registration>& registrations);

}  // namespace kevhost

#endif
