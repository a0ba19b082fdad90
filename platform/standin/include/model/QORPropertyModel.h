#ifndef QORPropertyModel_h
#define QORPropertyModel_h

#include "QORIProperty.h"
#include "QORModel.h"

#include <map>
#include <string>

// Model data: the object's properties by name (UTF-8).
struct QOR_PLATFORM_API QORPropertyModel : QORModelData {
  static constexpr const char* kSlot = "QORIProperty";
  std::map<std::string, CORBAAny> values;
  // What SetPropertyValue answers for a name (S_OK for a name not here); it
  // stores the value only with S_OK.
  std::map<std::string, HRESULT> setResults;
  void Describe(QORStandInStateWriter& state) const override;  // the values
};
#endif
