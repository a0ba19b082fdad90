#ifndef QOR3DViewContextModel_h
#define QOR3DViewContextModel_h

#include "QORIDft3DViewContext.h"
#include "QORModel.h"

// Model data: the context value as the view keeps it.
struct QOR_PLATFORM_API QOR3DViewContextModel : QORModelData {
  static constexpr const char* kSlot = "QORIDft3DViewContext";
  double value = 1.0;
  HRESULT setResult = S_OK;  // what SetContextDouble answers; it stores the value only with S_OK
  void Describe(QORStandInStateWriter& state) const override;  // the value
};
#endif
