#ifndef QORIDbsViewTextAccess_h
#define QORIDbsViewTextAccess_h

#include "QORMath.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDbsViewTextAccess;

// Access to a view's view text.
class QOR_PLATFORM_API QORIDbsViewTextAccess : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsViewTextAccess; }
  static QORMetaClass* MetaObject();
  ~QORIDbsViewTextAccess() override;
  // S_OK when the view carries its view text; another success code when not.
  virtual HRESULT HasViewText() = 0;
};
using QORIDbsViewTextAccess_var = QORTypedVar<QORIDbsViewTextAccess>;

#endif
