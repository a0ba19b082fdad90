// Context-specific behaviour of an extraction view: converter, plane and box through the views under it.
#ifndef QORETPSExtractionViewDbsContextSpecific_h
#define QORETPSExtractionViewDbsContextSpecific_h

#include "QORKEVExtension.h"
#include "QORIDbsContextSpecific.h"

class QORETPSExtractionViewDbsContextSpecific : public QORKEVExtension<QORETPSExtractionViewDbsContextSpecific, QORIDbsContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  QORISheet_var GetSheet() override;
  QORIDrawing_var GetDrawing() override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
  HRESULT ReservedOperation() override;
  QORBaseUnknown_var GetContextObject() override;
};

#endif
