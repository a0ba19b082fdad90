/*
 * Gives a text the coordinate context of the view it belongs to. SetupCoordConverter and
 * GetViewPlane go through HandOn, which finds that view with FindTextView and calls the same
 * operation on it; the box computation is declined. A view that cannot be found, or whose
 * operation fails, is reported and becomes E_UNEXPECTED.
 */
#include "QORETPSTextDbsContextSpecific.h"

#include "QORDfuKEVUICreation.h"
#include "QORGetEnv.h"
#include "QORIDbsViewText.h"
#include "QORIDrwEltInView.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSTextDbsContextSpecific";
}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSTextDbsContextSpecific(QORBaseUnknown* object,
                                                                       QORBaseUnknown* second) {
  return QORETPSTextDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSTextDbsContextSpecific::SetupCoordConverter(QORDrwCoordConverter& converter) {
  return HandOn(&QORIDbsContextSpecific::SetupCoordConverter, converter);
}

HRESULT QORETPSTextDbsContextSpecific::ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox&) {
  return E_NOTIMPL;
}

HRESULT QORETPSTextDbsContextSpecific::GetViewPlane(QORMathPlane& plane) {
  return HandOn(&QORIDbsContextSpecific::GetViewPlane, plane);
}

// Arg is deduced from the operation and the argument together, so one body serves both the
// converter and the plane.
template <class Arg>
HRESULT QORETPSTextDbsContextSpecific::HandOn(HRESULT (QORIDbsContextSpecific::*operation)(Arg&),
                                              Arg& arg) {
  const QORIDbsContextSpecific_var view = QORQuery<QORIDbsContextSpecific>(FindTextView());
  if (!view) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  // The view's own success code stays the view's: the text only says it worked.
  if (((*view).*operation)(arg) < 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  return S_OK;
}

QORIView_var QORETPSTextDbsContextSpecific::FindTextView() {
  QORBaseUnknown* text = GetImpl(0);
  const QORIDrwEltInView_var element = QORQuery<QORIDrwEltInView>(text);
  if (!element) {
    ReportNullHandle(kSourceFile);
    return {};
  }
  // Read first because it is the answer when the variable is set; otherwise the view text is asked
  // for its view through the same handle.
  QORBaseUnknown_var view = element->GetView();
  // The variable keeps to the element's own view, as older sessions did.
  if (!QORGetEnv("QOR_KEV_EltInView")) {
    const QORIDbsViewText_var viewText = QORQuery<QORIDbsViewText>(text);
    if (!viewText) {
      ReportNullHandle(kSourceFile);
      return {};
    }
    viewText->GetView(view);
  }
  return QORQuery<QORIView>(view);
}
