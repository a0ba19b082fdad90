/*
 * Computes the 2D box of an extraction view and answers its plane and the base view for coordinate
 * conversion. The box gathers two corners per listed view and the extraction points, all projected
 * into one reference plane, then bounds them and lets QORKEVContext finish the result. Views must
 * be handled before points, since only a view can set the reference plane. The plane and the base
 * view both come from the first view under the extraction view.
 */
#include "QORETPSExtractionViewDbsContextSpecific.h"

#include "QORDbuViewBoxTools.h"
#include "QORDfuKEVUICreation.h"
#include "QORDfuToolbox.h"
#include "QORDrwCoordConverter.h"
#include "QORITPSExtractionView.h"
#include "QORKEVInterfaces.h"
#include "ReportAssertion.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewDbsContextSpecific";

using PlaneRef = std::unique_ptr<QORMathPlane>;

// The extraction points handed out by the platform; whatever is left in the
// collection is freed when it goes, so that no path out loses a point.
struct ExtractionPoints {
  QORRawCollPV points{0};
  // Entries already taken are null by now, and deleting null does nothing, so the whole collection
  // can be walked.
  ~ExtractionPoints() {
    for (int i = 1; i <= points.Size(); ++i) delete static_cast<QORMathPoint*>(points[i]);
  }
  // Takes the point at an index out of the collection; the caller frees it.
  std::unique_ptr<QORMathPoint> Take(int index) {
    // The exchange leaves null in the slot, so the point has one owner and the destructor does not
    // free it again. The size is unchanged, which keeps the other indexes valid.
    return std::unique_ptr<QORMathPoint>(
        static_cast<QORMathPoint*>(std::exchange(points[index], nullptr)));
  }
};

// Appends the view's lower and upper corners, expressed in the reference
// plane, which the first view with a plane sets.
void AddViewCorners(QORITPSObjectList& views, unsigned int index, int flags, PlaneRef& reference,
                    QORListValQORMathPoint2D& corners) {
  IUnknown_var item;
  views.GetItem(index, item.Receive());
  const QORITPSView_var view = QORQuery<QORITPSView>(item, QORKEVInterfaces::IID_QORITPSView);
  if (!view) {
    ReportNullPointer(kSourceFile);
    return;
  }
  QORMathPoint2D low, high;
  QORKEVContext::ReadExtent(view.get(), *view, flags, low, high, HereIn(kSourceFile));
  QORMathPlane* received = nullptr;
  view->GetPlane(received);
  // Owns the plane received, so it is freed on each way out of this function.
  const PlaneRef plane(received);
  if (!plane) {
    ReportNullPointer(kSourceFile);
    return;
  }
  if (!reference) {
    // A copy is needed because `plane` is freed when this call ends, while the reference serves
    // the later views and the extraction points.
    reference.reset(new QORMathPlane(*plane));
    if (!reference) {
      ReportNullPointer(kSourceFile);
      return;
    }
  }
  // The corners are coordinates in the view's own plane: EvalPoint turns them into space points
  // and Project into reference coordinates. With parallel axes and an origin 20 further along the
  // first axis, corners (0, 0) and (10, 5) become (20, 0) and (30, 5).
  corners.Append(reference->Project(plane->EvalPoint(low.GetX(), low.GetY())));
  corners.Append(reference->Project(plane->EvalPoint(high.GetX(), high.GetY())));
}

}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSExtractionViewDbsContextSpecific(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QORETPSExtractionViewDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSExtractionViewDbsContextSpecific::SetupCoordConverter(
    QORDrwCoordConverter& converter) {
  const QORITPSView_var first =
      QORITPSView_var::Adopt(QORDfuToolbox::GetFirstViewUnderExtractionView(GetImpl(0)));
  if (!first) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  converter.ModifyBaseView(QORDfuToolbox::GetDraftingView(first));
  return S_OK;
}

HRESULT QORETPSExtractionViewDbsContextSpecific::ComputeViewBox(int flags, QORPathElement&,
                                                                QOR2DBoundingBox& box) {
  // Only this one bit is tested here; the full flags go on to ReadExtent for each view.
  if (!(flags & kViewBoxRequested)) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  QORBaseUnknown* object = GetImpl(0);
  QORITPSExtractionView_var extraction =
      QORQuery<QORITPSExtractionView>(object, QORKEVInterfaces::IID_QORITPSExtractionView);
  if (!extraction) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  // GetExtractionPoints fills these two as well, but only the points are used.
  unsigned char unusedFlag = 0;
  QORMathPlane unusedPlane;
  ExtractionPoints extracted;
  extraction->GetExtractionPoints(unusedFlag, extracted.points, unusedPlane);
  QORITPSObjectList_var views;
  extraction->GetViewList(views.Receive());
  extraction.Reset();

  if (!views) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  if (extracted.points.Size() < 2) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  unsigned int count = 0;
  views->GetCount(count);
  if (count == 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }

  QORListValQORMathPoint2D corners;
  // Two corners per view and one per extraction point at most: room for all
  // at once rather than regrowing the list through many views.
  const unsigned long long room = 2ull * count + static_cast<unsigned>(extracted.points.Size());
  // Three views and two points give 2 * 3 + 2 = 8. The 64-bit product cannot wrap for a 32-bit
  // count, and the cap keeps the value within int for Reserve.
  corners.Reserve(static_cast<int>(std::min<unsigned long long>(room, INT_MAX)));
  PlaneRef reference;
  for (unsigned int i = 0; i < count; ++i) AddViewCorners(*views, i, flags, reference, corners);
  views.Reset();

  for (int i = extracted.points.Size(); i >= 1; --i) {
    const std::unique_ptr<QORMathPoint> point = extracted.Take(i);
    if (!point) {
      ReportNullPointer(kSourceFile);
      continue;
    }
    // Without a reference there is no plane to project into, so the point is only freed.
    if (reference) corners.Append(reference->Project(*point));
  }
  reference.reset();

  box = QORDbuViewBoxTools::ComputeBoundingBoxFromPoints(corners);
  return QORKEVContext::FinishViewBox(object, box, HereIn(kSourceFile));
}

HRESULT QORETPSExtractionViewDbsContextSpecific::GetViewPlane(QORMathPlane& plane) {
  QORITPSView_var first =
      QORITPSView_var::Adopt(QORDfuToolbox::GetFirstViewUnderExtractionView(GetImpl(0)));
  // The handle is passed on even when empty, with no test here; the site given makes a report
  // point to this file and line.
  return QORKEVContext::AnswerViewPlane(std::move(first), plane, HereIn(kSourceFile));
}
