// Views that an extraction view stands for in 3D markup: itself and the annotation views under it.
#ifndef QOREQORTPSExtractionView3DMViewsOfComponent_h
#define QOREQORTPSExtractionView3DMViewsOfComponent_h

#include "QORI3DMViewsOfComponent.h"
#include "QORKEVExtension.h"

class QOREQORTPSExtractionView3DMViewsOfComponent
    : public QORKEVExtension<QOREQORTPSExtractionView3DMViewsOfComponent, QORI3DMViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QOREQORTPSExtractionView3DMViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override;
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views) override;

 private:
  // Appends the annotation views listed under the extraction view.
  HRESULT AppendViewList(QORListValQORBaseUnknown_var& views);
};

#endif
