#include "QORDbuViewBoxTools.h"

#include "QORIDbsViewTextAccess.h"
#include "QORPathElement.h"
#include "QORStandIn.h"
#include "QORStandInDrafting.h"
#include "QORStandInGate.h"
#include "QORStandInState.h"
#include "QORViewBackgroundModel.h"
#include "QORViewTextModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

void QORViewTextModel::Describe(QORStandInStateWriter& state) const { state.Add(shown); }

namespace {

// Null unless the view has a model, the model holds text data and that data says exactly S_OK.
// Callers therefore treat a view without text as one with nothing to switch.
QORViewTextModel* ViewTextOf(QORBaseUnknown* view) {
  QORModelObject* model = QORModelOf(view);
  QORViewTextModel* text = model ? model->FindData<QORViewTextModel>() : nullptr;
  return text && text->hasViewText == S_OK ? text : nullptr;
}

// Right-handed: (1,0,0) and (0,1,0) give (0,0,1).
QORMathVector Cross(const QORMathVector& a, const QORMathVector& b) {
  return {a.GetY() * b.GetZ() - a.GetZ() * b.GetY(), a.GetZ() * b.GetX() - a.GetX() * b.GetZ(),
          a.GetX() * b.GetY() - a.GetY() * b.GetX()};
}

// False for a null vector.
bool Normalise(QORMathVector& v) {
  const double length = std::sqrt(v.Dot(v));
  // Tested before the division below, which a zero length would break. The vector is then left
  // unchanged.
  if (length == 0) return false;
  v = v * (1 / length);
  return true;
}

// Span of a box's corners along one axis of the frame.
struct Span {
  // The ends start inverted so that the first Add sets both: adding 5 gives low 5 and high 5.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Add(double t) {
    low = std::min(low, t);
    high = std::max(high, t);
  }
};

}  // namespace

HRESULT QORDbuViewBoxTools::HideViewText(QORBaseUnknown* view) {
  if (QORStandInGate::Fails("QORDbuViewBoxTools::HideViewText")) return E_FAIL;
  QORViewTextModel* text = ViewTextOf(view);
  // S_FALSE means nothing changed, either for lack of text or because it is hidden already.
  if (!text || !text->shown) return S_FALSE;
  text->shown = false;
  return S_OK;
}

HRESULT QORDbuViewBoxTools::ShowViewText(QORBaseUnknown* view) {
  if (QORStandInGate::Fails("QORDbuViewBoxTools::ShowViewText")) return E_FAIL;
  QORViewTextModel* text = ViewTextOf(view);
  if (!text || text->shown) return S_FALSE;
  text->shown = true;
  return S_OK;
}

QOR2DBoundingBox QORDbuViewBoxTools::ComputeBoundingBoxFromPoints(
    const QORListValQORMathPoint2D& points) {
  QOR2DBoundingBox box;
  if (QORStandInGate::Fails("QORDbuViewBoxTools::ComputeBoundingBoxFromPoints")) return box;
  const int count = points.Size();
  if (count == 0) return box;
  // The items lie one after another: the index is checked once, not at each
  // of a box's many points.
  const QORMathPoint2D* point = &points[1];
  for (const QORMathPoint2D* end = point + count; point != end; ++point)
    box.Add(static_cast<float>(point->GetX()), static_cast<float>(point->GetY()));
  return box;
}

HRESULT QORDbuViewBoxTools::ResetToViewOriginIfEmpty(QORBaseUnknown* view, int,
                                                     QOR2DBoundingBox& box) {
  if (QORStandInGate::Fails("QORDbuViewBoxTools::ResetToViewOriginIfEmpty")) return E_FAIL;
  // 1 means the box was kept and 0 that it was replaced. Neither is negative, so a test for
  // failure alone can't tell them apart.
  if (!box.IsEmpty()) return 1;
  double x = 0, y = 0;
  // With no drafting view x and y stay 0. A view at (30, 40) gives a box without extent, 30 to 30
  // and 40 to 40.
  if (QORIView_var drafting = QORStandInDraftingViewOf(view)) drafting->GetXYPosition(x, y);
  box = QOR2DBoundingBox(static_cast<float>(x), static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(y));
  return 0;
}

HRESULT QORDbuViewBoxTools::Compute3DBackgroundViewBox(QORPathElement& path,
                                                       const QORMathPlane& plane,
                                                       QORMathPoint& origin, QORMathVector& e0,
                                                       QORMathVector& e1, QORMathVector& e2) {
  if (QORStandInGate::Fails("QORDbuViewBoxTools::Compute3DBackgroundViewBox")) return E_FAIL;
  QORModelObject* model = QORModelOf(path.Leaf());
  const QORViewBackgroundModel* background =
      model ? model->FindData<QORViewBackgroundModel>() : nullptr;
  if (!background) return E_FAIL;
  // An orthonormal frame of the plane: its first direction, the second made
  // square to it, and the normal.
  QORMathVector u = plane.GetFirstDirection();
  const QORMathVector second = plane.GetSecondDirection();
  if (!Normalise(u)) return E_FAIL;
  // Takes away the part of second that runs along u, which must be of unit length by now. With u =
  // (1,0,0) and second = (1,2,0) the dot product is 1, v becomes (0,2,0) and is then scaled to
  // (0,1,0).
  QORMathVector v = second + u * -second.Dot(u);
  if (!Normalise(v)) return E_FAIL;
  const QORMathVector n = Cross(u, v);
  Span su, sv, sn;
  const QORMathPoint& lo = background->low;
  const QORMathPoint& hi = background->high;
  // Bits 0, 1 and 2 of corner choose hi or lo for X, Y and Z: corner 5 is hi, lo, hi. All eight
  // are tried because on a tilted plane the extremes may fall on any of them.
  for (int corner = 0; corner < 8; ++corner) {
    const QORMathPoint c((corner & 1 ? hi : lo).GetX(), (corner & 2 ? hi : lo).GetY(),
                         (corner & 4 ? hi : lo).GetZ());
    const QORMathVector d = c - plane.GetOrigin();
    su.Add(d.Dot(u));
    sv.Add(d.Dot(v));
    sn.Add(d.Dot(n));
  }
  // The corner lowest along all three axes. The edges carry full lengths, so origin + e0 + e1 + e2
  // is the opposite corner. The outputs are written only from here on, so a failed call leaves
  // them untouched.
  origin = plane.GetOrigin() + u * su.low + v * sv.low + n * sn.low;
  e0 = u * (su.high - su.low);
  e1 = v * (sv.high - sv.low);
  e2 = n * (sn.high - sn.low);
  return S_OK;
}
