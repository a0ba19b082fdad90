// The platform's settings repositories: named sets of integer attributes.
//
// The platform holds every repository; a caller never frees one.
#ifndef QORSysSettingRepository_h
#define QORSysSettingRepository_h

#include "QORPlatformTypes.h"

class QOR_PLATFORM_API QORSysSettingRepository {
 public:
  // The repository of that name, or null when the platform has none.
  static QORSysSettingRepository* GetRepository(const char* name, int mode);
  // Reads up to `count` integers of the attribute into `values`; answers
  // how many were read, 0 when the attribute is absent.
  int ReadAttr(const char* name, int values[], int count);

 protected:
  QORSysSettingRepository() = default;
  ~QORSysSettingRepository() = default;
};

#endif
