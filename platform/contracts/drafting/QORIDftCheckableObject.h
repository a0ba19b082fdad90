#ifndef QORIDftCheckableObject_h
#define QORIDftCheckableObject_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDftCheckableObject;

// An object the drafting side can check, such as a displayed view.
class QOR_PLATFORM_API QORIDftCheckableObject : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDftCheckableObject; }
  static QORMetaClass* MetaObject();
  ~QORIDftCheckableObject() override;
  // Nonzero when the object is checked.
  virtual unsigned char IsChecked() = 0;
};
using QORIDftCheckableObject_var = QORTypedVar<QORIDftCheckableObject>;

#endif
