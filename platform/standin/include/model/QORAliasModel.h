#ifndef QORAliasModel_h
#define QORAliasModel_h

#include "QORIAlias.h"
#include "QORModel.h"

// Model data: the object's alias as the platform keeps it.
struct QOR_PLATFORM_API QORAliasModel : QORModelData {
  static constexpr const char* kSlot = "QORIAlias";
  QORUnicodeString alias;
  HRESULT setResult = S_OK;  // what SetAliasName answers; it stores the name only with S_OK
  void Describe(QORStandInStateWriter& state) const override;  // the alias
};
#endif
