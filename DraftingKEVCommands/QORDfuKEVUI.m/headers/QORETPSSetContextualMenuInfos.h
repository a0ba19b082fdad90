// Contextual-menu permissions of an annotation set.
#ifndef QORETPSSetContextualMenuInfos_h
#define QORETPSSetContextualMenuInfos_h

#include "QORDftContextualMenuInfosAdapt.h"
#include "QORKEVExtension.h"

// Derives straight from the adapter and not from QORKEVViewMenuInfos, so the answers shared by
// views do not reach a set: apart from the four entries here, everything, AllowEditDisplayArea
// included, is the adapter's.
class QORETPSSetContextualMenuInfos
    : public QORKEVExtension<QORETPSSetContextualMenuInfos, QORIDftContextualMenuInfos,
                             QORDftContextualMenuInfosAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSSetContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSSet";

  HRESULT AllowReservedAction() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowRootUpgrade() override;
  // Annotation views and extraction views leave this entry to the adapter.
  HRESULT AllowDeleteDisplayViewHistory() override;
};

#endif
