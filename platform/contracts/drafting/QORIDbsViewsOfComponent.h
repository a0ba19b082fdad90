/*
 * Collects the views related to a component into lists supplied by the caller, one operation per
 * kind of relation. It parallels QORI3DMViewsOfComponent, but the two interfaces are unrelated
 * types with their own IIDs.
 */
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

  // The drafting side passes an option to GetSubViews and GetAdditionalViews (0).
  virtual HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) = 0;
  // The extra `option` makes this signature differ from the markup one, so a single override
  // cannot serve both interfaces.
  virtual HRESULT GetSubViews(QORListValQORBaseUnknown_var& views, int option) = 0;
  virtual HRESULT GetMainView(QORListValQORBaseUnknown_var& views) = 0;
  virtual HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) = 0;
  virtual HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views, int option) = 0;
};
using QORIDbsViewsOfComponent_var = QORTypedVar<QORIDbsViewsOfComponent>;

#endif
