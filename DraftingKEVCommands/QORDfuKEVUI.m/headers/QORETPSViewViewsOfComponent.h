// Views of an annotation view for the drafting side: those of its markup views.
#ifndef QORETPSViewViewsOfComponent_h
#define QORETPSViewViewsOfComponent_h

#include "QORKEVViewsOfComponentForwarder.h"

class QORETPSViewViewsOfComponent
    : public QORKEVViewsOfComponentForwarder<QORETPSViewViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSViewViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT HandOn(Operation operation, QORListValQORBaseUnknown_var& views);
};

#endif
