#ifndef QORI3DMViewsOfComponent_h
#define QORI3DMViewsOfComponent_h

#include "QORLists.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORI3DMViewsOfComponent;

class QOR_PLATFORM_API QORI3DMViewsOfComponent : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORI3DMViewsOfComponent; }
  static QORMetaClass* MetaObject();
  ~QORI3DMViewsOfComponent() override;

  // Each operation appends views to the caller's list and never removes one.
  // The operations of QORViewsOfComponentOperations.def, in its order.
#define QOR_VIEWS_OPERATION(name) virtual HRESULT name(QORListValQORBaseUnknown_var& views) = 0;
#include "QORViewsOfComponentOperations.def"
};
using QORI3DMViewsOfComponent_var = QORTypedVar<QORI3DMViewsOfComponent>;

#endif
