// Views of an extraction view for the drafting side: those of its markup views.
#ifndef QORETPSExtractionViewViewsOfComponent_h
#define QORETPSExtractionViewViewsOfComponent_h

#include "QORKEVExtension.h"
#include "QORIDbsViewsOfComponent.h"

class QORETPSExtractionViewViewsOfComponent : public QORKEVExtension<QORETPSExtractionViewViewsOfComponent, QORIDbsViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views, int option) override;
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views, int option) override;
};

#endif
