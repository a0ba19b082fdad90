// Contextual-menu permissions of an extraction view.
#ifndef QORETPSExtractionViewContextualMenuInfos_h
#define QORETPSExtractionViewContextualMenuInfos_h

#include "QORKEVViewMenuInfos.h"

class QORETPSExtractionViewContextualMenuInfos : public QORKEVViewMenuInfos<QORETPSExtractionViewContextualMenuInfos> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewContextualMenuInfos";
  static constexpr const char* kLateType = "QORTPSExtractionView";
  static const char kSourceFile[];

  HRESULT AllowAddViewText() override;
};

#endif
