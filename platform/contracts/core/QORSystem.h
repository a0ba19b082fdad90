// Development stage, logging and the short assertion form of the platform.
#ifndef QORSystem_h
#define QORSystem_h

#include "QORPlatformTypes.h"

// Nonzero while the platform runs in its development stage.
QOR_PLATFORM_API int QORDevelopmentStage(int reserved);
// The platform's error log; the call returns.
QOR_PLATFORM_API void QORSysLogError(const char* message);
// The platform's fatal log; in this platform the call returns.
QOR_PLATFORM_API void QORSysLogAbend(const char* message);
// Short assertion report: where the check failed. The call returns.
extern "C" QOR_PLATFORM_API void __OmyAssertionFailed(const char* file, int line);

#endif
