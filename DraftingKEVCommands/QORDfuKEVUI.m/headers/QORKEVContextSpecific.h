// What the module's three QORIDbsContextSpecific extensions share: the
// answers that are the same for every annotation object, and the steps of
// the plane and view-box computations that views and extraction views share.
// Each helper reports at the site its caller hands it (ReportAssertion.h).
#ifndef QORKEVContextSpecific_h
#define QORKEVContextSpecific_h

#include "QORIDbsContextSpecific.h"
#include "QORITPSView.h"
#include "ReportAssertion.h"

// Bits of ComputeViewBox's flags.
constexpr int kViewBoxRequested = 0x1;
constexpr int kViewBoxBackgroundAllowed = 0x2;
constexpr int kViewBoxHideViewText = 0x10;

class QORKEVContextSpecific : public QORIDbsContextSpecific {
 public:
  QORISheet_var GetSheet() override;
  QORIDrawing_var GetDrawing() override;
  HRESULT ReservedOperation() override;
  QORBaseUnknown_var GetContextObject() override;
};

namespace QORKEVContext {

// Copies the plane of `view` (null when there is no view) into `plane`; the
// view is released once asked, and the plane received is freed.
HRESULT AnswerViewPlane(QORITPSView_var view, QORMathPlane& plane, const ReportSite& site);

// The view's 2D extent, read with its view text hidden when the flags ask for it.
void ReadExtent(QORBaseUnknown* textOwner, QORITPSView& view, int flags, QORMathPoint2D& low,
                QORMathPoint2D& high, const ReportSite& site);

// The last step of every view box: an empty box goes to the view's origin.
// S_FALSE when it did, S_OK when the box had content.
HRESULT FinishViewBox(QORBaseUnknown* object, QOR2DBoundingBox& box, const ReportSite& site);

}  // namespace QORKEVContext

#endif
