// Contextual-menu permissions of an annotation view.
#ifndef QORETPSViewContextualMenuInfos_h
#define QORETPSViewContextualMenuInfos_h

#include "QORKEVViewMenuInfos.h"

// Gives QORTPSView the same four entries of its own as the extraction view's class has, over the
// same shared template.
class QORETPSViewContextualMenuInfos : public QORKEVViewMenuInfos<QORETPSViewContextualMenuInfos> {
 public:
  static constexpr const char* kClassName = "QORETPSViewContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSView";

  // The template's answer for named views is S_OK without a view text and S_FALSE with one; both
  // are success codes, so compare with S_OK.
  HRESULT AllowAddViewText() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
};

#endif
