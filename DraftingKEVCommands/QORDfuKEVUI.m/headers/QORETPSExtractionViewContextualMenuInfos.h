// Contextual-menu permissions of an extraction view.
#ifndef QORETPSExtractionViewContextualMenuInfos_h
#define QORETPSExtractionViewContextualMenuInfos_h

#include "QORKEVViewMenuInfos.h"

// Registers as a data extension of QORTPSExtractionView and decides four menu entries itself; text
// alignment and the entries refused with E_NOTIMPL come from the shared template, and the rest
// stay with the adapter.
class QORETPSExtractionViewContextualMenuInfos
    : public QORKEVViewMenuInfos<QORETPSExtractionViewContextualMenuInfos> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT AllowAddViewText() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
};

#endif
