// Context-specific behaviour of an annotation view: converter, plane and box.
#ifndef QORETPSViewDbsContextSpecific_h
#define QORETPSViewDbsContextSpecific_h

#include "QORKEVContextSpecific.h"
#include "QORKEVExtension.h"

class QORETPSViewDbsContextSpecific
    : public QORKEVExtension<QORETPSViewDbsContextSpecific, QORIDbsContextSpecific,
                             QORKEVContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSViewDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
};

#endif
