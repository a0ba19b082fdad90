#ifndef QORKEVViewModel_h
#define QORKEVViewModel_h

#include "QORIKEVView.h"
#include "QORModel.h"

// Model data: the view's related object. The view holds a reference on it,
// so the related object must not hold one on the view.
struct QOR_PLATFORM_API QORKEVViewModel : QORModelData {
  static constexpr const char* kSlot = "QORIKEVView";
  QORBaseUnknown_var related;
};
#endif
