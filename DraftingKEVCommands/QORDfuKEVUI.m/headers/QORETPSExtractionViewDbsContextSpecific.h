// Context-specific behaviour of an extraction view: converter, plane and box through the views
// under it.
#ifndef QORETPSExtractionViewDbsContextSpecific_h
#define QORETPSExtractionViewDbsContextSpecific_h

#include "QORKEVContextSpecific.h"
#include "QORKEVExtension.h"

// The three questions that depend on a view are answered here, while sheet, drawing, context
// object and the reserved operation come from QORKEVContextSpecific, which answers them alike for
// every annotation object.
class QORETPSExtractionViewDbsContextSpecific
    : public QORKEVExtension<QORETPSExtractionViewDbsContextSpecific, QORIDbsContextSpecific,
                             QORKEVContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  // `flags` combines the kViewBox bits: 0x11, for instance, is 0x1 | 0x10, a requested box
  // measured with the view text hidden.
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
};

#endif
