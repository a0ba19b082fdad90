#ifndef QORIDrwEltInView_h
#define QORIDrwEltInView_h

#include "QORModel.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDrwEltInView;

// A drafting element placed in a view.
class QOR_PLATFORM_API QORIDrwEltInView : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDrwEltInView; }
  static QORMetaClass* MetaObject();
  ~QORIDrwEltInView() override;

  // The view that holds the element, or an empty handle.
  virtual QORBaseUnknown_var GetView() = 0;
};
using QORIDrwEltInView_var = QORTypedVar<QORIDrwEltInView>;

// Model data: the view that holds an element (an annotation text, for
// instance), answered by QORIDrwEltInView and QORIDbsViewText alike. The
// element holds a reference on it, so the view must not hold one on the element.
struct QOR_PLATFORM_API QORElementViewModel : QORModelData {
  static constexpr const char* kSlot = "QORIDrwEltInView";
  QORBaseUnknown_var view;
};

#endif
