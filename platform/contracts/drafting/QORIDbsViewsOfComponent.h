#ifndef QORIDbsViewsOfComponent_h
#define QORIDbsViewsOfComponent_h

#include "QORLists.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORIDbsViewsOfComponent;

class QOR_PLATFORM_API QORIDbsViewsOfComponent : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsViewsOfComponent; }
  static QORMetaClass* MetaObject();
  ~QORIDbsViewsOfComponent() override;

  // The operations of QORViewsOfComponentOperations.def, in its order.
#define QOR_VIEWS_LIST(name) virtual HRESULT name(QORListValQORBaseUnknown_var& views) = 0;
#define QOR_VIEWS_LIST_WITH_OPTION(name) \
  virtual HRESULT name(QORListValQORBaseUnknown_var& views, int option) = 0;
#include "QORViewsOfComponentOperations.def"
};
using QORIDbsViewsOfComponent_var = QORTypedVar<QORIDbsViewsOfComponent>;

#endif
