// Views of an annotation set for the drafting side: those of its markup views.
#ifndef QORETPSSetViewsOfComponent_h
#define QORETPSSetViewsOfComponent_h

#include "QORKEVViewsOfComponentForwarder.h"

class QORETPSSetViewsOfComponent
    : public QORKEVViewsOfComponentForwarder<QORETPSSetViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORETPSSetViewsOfComponent";
  static constexpr const char* kLateType = "QORTPSSet";

  HRESULT HandOn(Operation operation, QORListValQORBaseUnknown_var& views);
};

#endif
