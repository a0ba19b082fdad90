#ifndef QORGetEnv_h
#define QORGetEnv_h

#include "QORPlatformTypes.h"

// The value of a variable of the process environment, or null when it is
// not defined. The text belongs to the environment: read it before the
// environment changes.
QOR_PLATFORM_API const char* QORGetEnv(const char* name);

#endif
