// Loads the module as the platform does: with dlopen, so that its static
// registrations run at load; and the platform's markup code, which
// constructs the module's tooltip items, beside it.
#ifndef Module_h
#define Module_h

#include "Failure.h"

#include <string>

namespace kevhost {

// Loads the module once; throws Failure (trouble) of the library when it
// cannot, or when the library is not the module.
void LoadModule(const std::string& path);

// An exported function of the markup code, which is loaded on first use and
// must work with the module loaded; throws Failure (trouble) of the markup
// code when it cannot be had.
void* MarkupFunction(const char* name);

}  // namespace kevhost

#endif
