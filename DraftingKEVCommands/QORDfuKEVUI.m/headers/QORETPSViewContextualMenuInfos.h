// Contextual-menu permissions of an annotation view.
#ifndef QORETPSViewContextualMenuInfos_h
#define QORETPSViewContextualMenuInfos_h

#include "QORKEVExtension.h"
#include "QORDftContextualMenuInfosAdapt.h"

class QORETPSViewContextualMenuInfos : public QORKEVExtension<QORETPSViewContextualMenuInfos, QORIDftContextualMenuInfos, QORDftContextualMenuInfosAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSViewContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowRootUpgrade() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowDeleteDisplayViewHistory() override;
};

#endif
