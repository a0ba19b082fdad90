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
  // How many views deep a chain of related views is followed for a box:
  // deeper than a drawing nests its views, short of what the calls' frames
  // would need of the stack. The view asked beyond it answers as one asked
  // again through a loop.
  static constexpr int kDeepestRelatedChain = 256;

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
};

#endif
