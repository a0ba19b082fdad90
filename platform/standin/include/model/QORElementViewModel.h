#ifndef QORElementViewModel_h
#define QORElementViewModel_h

#include "QORIDrwEltInView.h"
#include "QORModel.h"

// Model data: the view that holds an element (an annotation text, for
// instance), answered by QORIDrwEltInView and QORIDbsViewText alike. The
// element holds a reference on it, so the view must not hold one on the element.
struct QOR_PLATFORM_API QORElementViewModel : QORModelData {
  static constexpr const char* kSlot = "QORIDrwEltInView";
  QORBaseUnknown_var view;
};
#endif
