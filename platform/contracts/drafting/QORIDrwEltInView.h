#ifndef QORIDrwEltInView_h
#define QORIDrwEltInView_h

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

#endif
