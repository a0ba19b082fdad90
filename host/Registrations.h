// What loading the module filed in the platform's dictionary, in order: a
// row per registration, of an extension (its class, the interface it
// implements for the late type, its creation function) or of an interface's
// identifier (the interface and its framework).
#ifndef Registrations_h
#define Registrations_h

#include <string>

namespace kevhost {

// A header line, then a line per registration: row, class or interface,
// interface registered ("(identifier)" for an identifier), creation
// function or framework, separated by tabs.
std::string RegistrationsTable();
// A record per registration: {"record": "registration", "row", "kind":
// "extension", "class", "interface", "creation"} or {..., "kind":
// "identifier", "interface", "framework"}.
std::string RegistrationsJsonLines();

}  // namespace kevhost

#endif
