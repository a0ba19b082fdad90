// Master view object of an annotation view.
#ifndef QORETPSViewDbsMasterViewObject_h
#define QORETPSViewDbsMasterViewObject_h

#include "QORIDbsMasterViewObject.h"
#include "QORKEVExtension.h"

// Lets an annotation view name its master view object, which the platform hands out as a plain
// IUnknown and which therefore needs a query for QORBaseUnknown to fit the handle returned here.
class QORETPSViewDbsMasterViewObject
    : public QORKEVExtension<QORETPSViewDbsMasterViewObject, QORIDbsMasterViewObject> {
 public:
  static constexpr const char* kClassName = "QORETPSViewDbsMasterViewObject";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT GetMasterViewObject(QORBaseUnknown_var& master) override;
};

#endif
