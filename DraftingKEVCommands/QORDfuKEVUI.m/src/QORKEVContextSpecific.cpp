/*
 * Supplies the steps that view box and view plane answers share, reporting failures under the
 * caller's site. For a box, ReadExtent comes first, the caller then builds its box from the two
 * corners, and FinishViewBox comes last and picks the result code.
 */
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
  // The received plane is owned here and deleted on either exit; the caller gets a copy. The
  // pointer decides success, not GetPlane's result code.
  const std::unique_ptr<QORMathPlane> owned(received);
  view.Reset();
  if (!owned) {
    ReportNullPointer(site);
    return E_UNEXPECTED;
  }
  plane = *owned;
  return S_OK;
}

namespace {

void ReadCorners(QORITPSView& view, QORMathPoint2D& low, QORMathPoint2D& high,
                 const ReportSite& site) {
  // Zeroed first, so a failed read that writes nothing leaves both corners at (0, 0), not the
  // caller's old values.
  low.SetCoord(0, 0);
  high.SetCoord(0, 0);
  if (view.GetBoxCorners(low, high) != 0) ReportFalse(site);
}

// Apart from ReadExtent, which a box of many views calls for each: what
// hiding the text needs kept across the calls would cost every view.
[[gnu::noinline]] void ReadCornersWithTextHidden(QORBaseUnknown* textOwner, QORITPSView& view,
                                                 QORMathPoint2D& low, QORMathPoint2D& high,
                                                 const ReportSite& site) {
  // Hiding answers 0 only when it hid a shown text, which must then come back.
  const bool hidden = QORDbuViewBoxTools::HideViewText(textOwner) == 0;
  ReadCorners(view, low, high, site);
  // A text that was already hidden stays hidden. A failed restore is reported, but the corners
  // read remain in use.
  if (hidden && QORDbuViewBoxTools::ShowViewText(textOwner) != 0) ReportFalse(site);
}

}  // namespace

void ReadExtent(QORBaseUnknown* textOwner, QORITPSView& view, int flags, QORMathPoint2D& low,
                QORMathPoint2D& high, const ReportSite& site) {
  if (flags & kViewBoxHideViewText)
    ReadCornersWithTextHidden(textOwner, view, low, high, site);
  else
    ReadCorners(view, low, high, site);
}

HRESULT FinishViewBox(QORBaseUnknown* object, QOR2DBoundingBox& box, const ReportSite& site) {
  const HRESULT reset = QORDbuViewBoxTools::ResetToViewOriginIfEmpty(object, 0, box);
  if (reset < 0) {
    ReportFalse(site);
    return E_UNEXPECTED;
  }
  // An answer of 0 becomes S_FALSE and a positive one, such as 1, S_OK. MergeRelatedBox adds a
  // related box only on S_OK.
  return reset == 0 ? S_FALSE : S_OK;
}

}  // namespace QORKEVContext
