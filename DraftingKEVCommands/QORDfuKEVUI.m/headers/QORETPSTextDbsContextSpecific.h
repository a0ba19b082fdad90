// Context-specific behaviour of an annotation text: handed on to the view that holds it.
#ifndef QORETPSTextDbsContextSpecific_h
#define QORETPSTextDbsContextSpecific_h

#include "QORIView.h"
#include "QORKEVContextSpecific.h"
#include "QORKEVExtension.h"

class QORETPSTextDbsContextSpecific
    : public QORKEVExtension<QORETPSTextDbsContextSpecific, QORIDbsContextSpecific,
                             QORKEVContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORETPSTextDbsContextSpecific";
  static constexpr const char* kLateType = "QORTPSText";

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override;
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override;
  HRESULT GetViewPlane(QORMathPlane& plane) override;

 private:
  // The view that holds the text, or an empty handle.
  QORIView_var FindTextView();
  // Asks the view that holds the text the same question.
  template <class Arg>
  HRESULT HandOn(HRESULT (QORIDbsContextSpecific::*operation)(Arg&), Arg& arg);
};

#endif
