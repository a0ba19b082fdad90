#ifndef QORAdaptedViewNameModel_h
#define QORAdaptedViewNameModel_h

#include "QORModel.h"
#include "QORViewEditPropertiesAdapt.h"

// Model data: an object whose view name the platform keeps itself for
// knowledge access, so that the adapter handles it. Without this slot, or
// with `handled` false, the adapter answers E_NOTIMPL.
struct QOR_PLATFORM_API QORAdaptedViewNameModel : QORModelData {
  static constexpr const char* kSlot = "QORViewEditPropertiesAdapt";
  bool handled = false;
  HRESULT getResult = S_OK;  // what the adapter's get answers
  HRESULT setResult = S_OK;  // what its set answers; it stores the name only with S_OK
  QORUnicodeString name, second, third;
  void Describe(QORStandInStateWriter& state) const override;  // the three names
};
#endif
