// Context-specific behaviour of an annotation text: handed on to the view that holds it.
#ifndef QORETPSTextDbsContextSpecific_h
#define QORETPSTextDbsContextSpecific_h

#include "QORKEVExtension.h"
#include "QORIDbsContextSpecific.h"

class QORETPSTextDbsContextSpecific : public QORKEVExtension<QORETPSTextDbsContextSpecific, QORIDbsContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSTextDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSText";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  QORISheet_var GetSheet() override;
  QORIDrawing_var GetDrawing() override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;
  HRESULT ReservedOperation() override;
  QORBaseUnknown_var GetContextObject() override;
};

#endif
