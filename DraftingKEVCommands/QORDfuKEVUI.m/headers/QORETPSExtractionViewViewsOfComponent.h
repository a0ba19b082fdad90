// Views of an extraction view for the drafting side: those of its markup views.
#ifndef QORETPSExtractionViewViewsOfComponent_h
#define QORETPSExtractionViewViewsOfComponent_h

#include "QORKEVViewsOfComponentForwarder.h"

class QORETPSExtractionViewViewsOfComponent
    : public QORKEVViewsOfComponentForwarder<QORETPSExtractionViewViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT HandOn(Operation operation, QORListValQORBaseUnknown_var& views);
};

#endif
