// The context-specific steps of the module with a fault of their own, for
// the tests of kevhost sweep: a view text hidden for the view's box that
// cannot be shown again stays hidden, and nothing reports it, so that only
// a later request's box tells. Built with the module's other sources into
// the faulty module.
#include "QORKEVContextSpecific.h"

#include "QORDbuViewBoxTools.h"
#include "ReportAssertion.h"

#include <memory>

QORISheet_var QORKEVContextSpecific::GetSheet() { return {}; }
QORIDrawing_var QORKEVContextSpecific::GetDrawing() { return {}; }
HRESULT QORKEVContextSpecific::ReservedOperation() { return E_NOTIMPL; }
QORBaseUnknown_var QORKEVContextSpecific::GetContextObject() { return {}; }

namespace QORKEVContext {

HRESULT AnswerViewPlane(QORITPSView_var view, QORMathPlane& plane, const ReportSite& site) {
  if (!view) {
    ReportNullPointer(site);
    return E_UNEXPECTED;
  }
  QORMathPlane* received = nullptr;
  view->GetPlane(received);
  const std::unique_ptr<QORMathPlane> owned(received);
  view.Reset();
  if (!owned) {
    ReportNullPointer(site);
    return E_UNEXPECTED;
  }
  plane = *owned;
  return S_OK;
}

void ReadExtent(QORBaseUnknown* textOwner, QORITPSView& view, int flags, QORMathPoint2D& low,
                QORMathPoint2D& high, const ReportSite& site) {
  // Hiding answers 0 only when it hid a shown text, which must then come back.
  const bool hidden =
      (flags & kViewBoxHideViewText) && QORDbuViewBoxTools::HideViewText(textOwner) == 0;
  low.SetCoord(0, 0);
  high.SetCoord(0, 0);
  if (view.GetBoxCorners(low, high) != 0) ReportFalse(site);
  // The fault: a view text that cannot be shown again stays hidden, unsaid.
  if (hidden) QORDbuViewBoxTools::ShowViewText(textOwner);
}

HRESULT FinishViewBox(QORBaseUnknown* object, QOR2DBoundingBox& box, const ReportSite& site) {
  const HRESULT reset = QORDbuViewBoxTools::ResetToViewOriginIfEmpty(object, 0, box);
  if (reset < 0) {
    ReportFalse(site);
    return E_UNEXPECTED;
  }
  return reset == 0 ? S_FALSE : S_OK;
}

}  // namespace QORKEVContext
