// Views of an annotation set for the drafting side: those of its markup views.
#ifndef QORETPSSetViewsOfComponent_h
#define QORETPSSetViewsOfComponent_h

#include "QORKEVExtension.h"
#include "QORIDbsViewsOfComponent.h"

class QORETPSSetViewsOfComponent : public QORKEVExtension<QORETPSSetViewsOfComponent, QORIDbsViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSSetViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSSet";

  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views, int option) override;
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views, int option) override;
};

#endif
