// Context-specific behaviour of an annotation view: converter, plane and box.
#ifndef QORETPSViewDbsContextSpecific_h
#define QORETPSViewDbsContextSpecific_h

#include "QORKEVExtension.h"
#include "QORIDbsContextSpecific.h"

class QORETPSViewDbsContextSpecific : public QORKEVExtension<QORETPSViewDbsContextSpecific, QORIDbsContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSViewDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  QORISheet_var GetSheet() override;
  QORIDrawing_var GetDrawing() override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
  HRESULT ReservedOperation() override;
  QORBaseUnknown_var GetContextObject() override;
};

#endif
