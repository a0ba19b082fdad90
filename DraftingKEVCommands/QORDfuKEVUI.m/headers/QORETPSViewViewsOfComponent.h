// Views of an annotation view for the drafting side: those of its markup views.
#ifndef QORETPSViewViewsOfComponent_h
#define QORETPSViewViewsOfComponent_h

#include "QORKEVExtension.h"
#include "QORIDbsViewsOfComponent.h"

class QORETPSViewViewsOfComponent : public QORKEVExtension<QORETPSViewViewsOfComponent, QORIDbsViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSViewViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views, int option) override;
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views, int option) override;
};

#endif
