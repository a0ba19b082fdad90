#ifndef QORNamingContextModel_h
#define QORNamingContextModel_h

#include "QORDbuNamingToolbox.h"
#include "QORModel.h"

#include <vector>

// Model data of a naming context (a sheet, a drawing, an extraction view):
// the objects named within it, whose aliases a new name must not repeat.
struct QOR_PLATFORM_API QORNamingContextModel : QORModelData {
  static constexpr const char* kSlot = "QORNamingContext";
  std::vector<QORBaseUnknown_var> members;
};
#endif
