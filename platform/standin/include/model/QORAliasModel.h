#ifndef QORAliasModel_h
#define QORAliasModel_h

#include "QORModel.h"
#include "QORIAlias.h"

// Model data: the object's alias as the platform keeps it.
struct QOR_PLATFORM_API QORAliasModel : QORModelData {
  static constexpr const char* kSlot = "QORIAlias";
  QORUnicodeString alias;
};
#endif
