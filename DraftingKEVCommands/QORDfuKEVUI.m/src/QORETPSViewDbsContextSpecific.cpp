#include "QORETPSViewDbsContextSpecific.h"

#include "QORDbuViewBoxTools.h"
#include "QORDfuKEVUICreation.h"
#include "QORDfuToolbox.h"
#include "QORDrwCoordConverter.h"
#include "QORFrmContext.h"
#include "QORGetEnv.h"
#include "QORIDbsViewTextAccess.h"
#include "QORIKEVView.h"
#include "ReportAssertion.h"

#include <memory>
#include <utility>

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsContextSpecific";

// The annotation views whose box is being computed, innermost first. A view
// asks its related object for its box inside its own, so a loop of related
// objects comes back to a view on this chain, whose box cannot take in
// itself. The platform calls the module on its interactive thread only, so
// one chain, kept in the frames of the calls, serves every call.
class BoxInProgress {
 public:
  explicit BoxInProgress(const QORBaseUnknown* object)
      : _object(object), _outer(s_innermost), _depth(_outer ? _outer->_depth + 1 : 1) {
    s_innermost = this;
  }
  ~BoxInProgress() { s_innermost = _outer; }
  BoxInProgress(const BoxInProgress&) = delete;
  BoxInProgress& operator=(const BoxInProgress&) = delete;

  static bool Includes(const QORBaseUnknown* object) {
    for (const BoxInProgress* box = s_innermost; box; box = box->_outer)
      if (box->_object == object) return true;
    return false;
  }
  static bool Full() {
    return s_innermost &&
           s_innermost->_depth >= QORETPSViewDbsContextSpecific::kDeepestRelatedChain;
  }

 private:
  const QORBaseUnknown* _object;
  const BoxInProgress* _outer;
  const int _depth;  // views on the chain, this one included
  static inline const BoxInProgress* s_innermost = nullptr;
};

// The view's own extent replaces the box, except the unit square that a view
// without extent reports, which keeps the caller's box (unless the old
// overall behaviour is asked for).
void TakeOwnExtent(const QORMathPoint2D& low, const QORMathPoint2D& high, QOR2DBoundingBox& box) {
  const float xmin = static_cast<float>(low.GetX()), ymin = static_cast<float>(low.GetY());
  const float xmax = static_cast<float>(high.GetX()), ymax = static_cast<float>(high.GetY());
  const bool oldOverall = QORGetEnv("OldKEVOverall") != nullptr;
  const bool unitSquare = xmin == -0.5f && ymin == -0.5f && xmax == 0.5f && ymax == 0.5f;
  if (oldOverall || !unitSquare) box = QOR2DBoundingBox(xmin, xmax, ymin, ymax);
}

// Extends the box by the related object's own box when it has one (S_OK);
// answers what the related object answered, E_FAIL when there was none.
HRESULT MergeRelatedBox(QORBaseUnknown* object, QORPathElement& path, QOR2DBoundingBox& box) {
  const QORIKEVView_var kevView = QORQuery<QORIKEVView>(object);
  if (!kevView) {
    ReportNullHandle(kSourceFile);
    return E_FAIL;
  }
  QORBaseUnknown_var related;
  kevView->GetRelatedObject(related);
  if (!related) return E_FAIL;
  const QORIDbsContextSpecific_var relatedContext = QORQuery<QORIDbsContextSpecific>(related);
  if (!relatedContext) {
    ReportNullHandle(kSourceFile);
    return E_FAIL;
  }
  QOR2DBoundingBox relatedBox;
  const HRESULT answer = relatedContext->ComputeViewBox(kViewBoxRequested, path, relatedBox);
  if (answer == S_OK) box += relatedBox;
  return answer;
}

// The layouts that show annotation views over their 3D background.
bool InBackgroundLayout(QORFrmContext& context) {
  const QORString workshop = context.GetWorkshopName();
  const QORString workbench = context.GetWorkbenchName();
  return workshop.Compare("QOR2DLMainWks") == 0 ||
         workshop.Compare("QORLive3DMasterFilterWks") == 0 ||
         workbench.Compare("QORLive3DMasterWkb") == 0;
}

// A view shows only its background when it holds nothing, or nothing but its view text.
bool ShowsOnlyBackground(QORBaseUnknown* object, QORITPSView& view) {
  QORITPSObjectList_var content;
  if (view.GetContentList(content.Receive()) < 0) {
    ReportFalse(kSourceFile);
    return false;
  }
  if (!content) {
    ReportNullPointer(kSourceFile);
    return false;
  }
  unsigned int count = 0;
  const HRESULT counted = content->GetCount(count);
  content.Reset();
  if (counted < 0) {
    ReportFalse(kSourceFile);
    return false;
  }
  if (count != 1) return count == 0;
  const QORIDbsViewTextAccess_var textAccess = QORQuery<QORIDbsViewTextAccess>(object);
  if (!textAccess) return false;
  const HRESULT hasText = textAccess->HasViewText();
  if (hasText < 0) {
    ReportFalse(kSourceFile);
    return false;
  }
  return hasText != S_FALSE;
}

// The box that the background's 3D box covers on the sheet: every corner of
// it mapped, and the least and greatest value on each axis. A drafting view
// turned by other than a quarter turn, or projecting onto a plane other than
// the view's, shows corners outside the box of two diagonal ones.
QOR2DBoundingBox SheetBoxOfBackground(const QORDrwCoordConverter& converter,
                                      const QORMathPoint& origin, const QORMathVector& e0,
                                      const QORMathVector& e1, const QORMathVector& e2) {
  QOR2DBoundingBox box;
  for (int corner = 0; corner < 8; ++corner) {
    // Summed in the order of the edges, so that the far corner is ((origin + e0) + e1) + e2.
    QORMathPoint point = origin;
    if (corner & 1) point = point + e0;
    if (corner & 2) point = point + e1;
    if (corner & 4) point = point + e2;
    const QORMathPoint2D onSheet = converter.SpaceToView(point);
    const float x = static_cast<float>(onSheet.GetX()), y = static_cast<float>(onSheet.GetY());
    box += QOR2DBoundingBox(x, x, y, y);
  }
  return box;
}

// Replaces the box by the view's 3D background box as the drafting view shows it.
HRESULT TakeBackgroundBox(QORBaseUnknown* object, QORITPSView& view, QORPathElement& path,
                          QOR2DBoundingBox& box) {
  QORMathPlane* received = nullptr;
  const HRESULT planeAnswer = view.GetPlane(received);
  std::unique_ptr<QORMathPlane> owned(received);
  if (planeAnswer < 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  if (!owned) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  const QORMathPlane plane = *owned;
  owned.reset();

  QORMathPoint origin(0, 0, 0);
  QORMathVector e0, e1, e2;
  if (QORDbuViewBoxTools::Compute3DBackgroundViewBox(path, plane, origin, e0, e1, e2) < 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  QORDrwCoordConverter converter;
  converter.ModifyBaseView(QORDfuToolbox::GetDraftingView(object));
  box = SheetBoxOfBackground(converter, origin, e0, e1, e2);
  return S_OK;
}

// Where the layout shows the view over its background, the background box
// replaces the view's own. S_OK to go on to the last step, E_UNEXPECTED to stop.
HRESULT ApplyBackground(QORBaseUnknown* object, QORITPSView& view, QORPathElement& path,
                        QOR2DBoundingBox& box) {
  QORFrmContext* context = QORFrmContext::GetContext();
  if (!context) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  if (!InBackgroundLayout(*context) || !ShowsOnlyBackground(object, view)) return S_OK;
  return TakeBackgroundBox(object, view, path, box);
}

}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSViewDbsContextSpecific(QORBaseUnknown* object,
                                                                       QORBaseUnknown* second) {
  return QORETPSViewDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSViewDbsContextSpecific::SetupCoordConverter(QORDrwCoordConverter& converter) {
  converter.ModifyBaseView(QORDfuToolbox::GetDraftingView(GetImpl(0)));
  return S_OK;
}

HRESULT QORETPSViewDbsContextSpecific::ComputeViewBox(int flags, QORPathElement& path,
                                                      QOR2DBoundingBox& box) {
  if (!(flags & kViewBoxRequested)) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  QORBaseUnknown* object = GetImpl(0);
  // Asked again, through a loop of related objects, for a box it is
  // computing, or at the end of as long a chain as is followed: failing
  // drops this box from the merge that asked for it.
  if (BoxInProgress::Full() || BoxInProgress::Includes(object)) {
    ReportFalse(kSourceFile);
    return E_FAIL;
  }
  const BoxInProgress inProgress(object);
  const QORITPSView_var view = QORITPSView_var::Adopt(QORDfuToolbox::QI_QORITPSView(object));
  if (!view) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  QORMathPoint2D low, high;
  QORKEVContext::ReadExtent(object, *view, flags, low, high, HereIn(kSourceFile));
  TakeOwnExtent(low, high, box);
  const HRESULT related = MergeRelatedBox(object, path, box);
  if ((flags & kViewBoxBackgroundAllowed) && related != S_OK &&
      ApplyBackground(object, *view, path, box) < 0)
    return E_UNEXPECTED;
  return QORKEVContext::FinishViewBox(object, box, HereIn(kSourceFile));
}

HRESULT QORETPSViewDbsContextSpecific::GetViewPlane(QORMathPlane& plane) {
  QORITPSView_var view = QORITPSView_var::Adopt(QORDfuToolbox::QI_QORITPSView(GetImpl(0)));
  return QORKEVContext::AnswerViewPlane(std::move(view), plane, HereIn(kSourceFile));
}
