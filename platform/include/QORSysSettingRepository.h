// The platform's settings repositories: named sets of integer attributes.
//
// The platform holds every repository; a caller never frees one. In this
// stand-in, scenes and tests say what is stored with Define and SetAttr;
// ResetWorld forgets every repository.
#ifndef QORSysSettingRepository_h
#define QORSysSettingRepository_h

#include "QORPlatformTypes.h"

#include <map>
#include <string>
#include <vector>

class QOR_PLATFORM_API QORSysSettingRepository {
 public:
  // The repository of that name, or null when the platform has none.
  static QORSysSettingRepository* GetRepository(const char* name, int mode);
  // Reads up to `count` integers of the attribute into `values`; answers
  // how many were read, 0 when the attribute is absent.
  int ReadAttr(const char* name, int values[], int count);

  // The repository of that name, made empty when there was none.
  static QORSysSettingRepository& Define(const char* name);
  // Stores the attribute's values, replacing what it held.
  void SetAttr(const char* name, std::vector<int> values);
  void RemoveAttr(const char* name);

 private:
  std::map<std::string, std::vector<int>, std::less<>> _attrs;
};

#endif
