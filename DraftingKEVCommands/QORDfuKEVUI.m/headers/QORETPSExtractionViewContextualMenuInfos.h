// Contextual-menu permissions of an extraction view.
#ifndef QORETPSExtractionViewContextualMenuInfos_h
#define QORETPSExtractionViewContextualMenuInfos_h

#include "QORKEVExtension.h"
#include "QORDftContextualMenuInfosAdapt.h"

class QORETPSExtractionViewContextualMenuInfos : public QORKEVExtension<QORETPSExtractionViewContextualMenuInfos, QORIDftContextualMenuInfos, QORDftContextualMenuInfosAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowRootUpgrade() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowDeleteDisplayViewHistory() override;
};

#endif
