// The reference model's module: one extension filed for views, and the box
// of many views computed through the platform's view interface.
#include "RefContract.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kevref {
namespace {

class SheetAnswer final : public ISheetAnswer {
 public:
  explicit SheetAnswer(Component* component) : ISheetAnswer(component) {}
  void* GetSheet() override { return nullptr; }
};

Unknown* CreateSheetAnswer(Component* component) { return new SheetAnswer(component); }

// The constructor of this static files the maker as the library loads, so views answer
// ISheetAnswer only once this library is in the process.
const Filing kSheetAnswerFiled{"QORTPSView", ISheetAnswer::kId, &CreateSheetAnswer};

struct Bounds {
  // Later initialisers read xmin, so it must stay declared first. The bounds start inverted, and a
  // first point with x = 3 therefore sets both xmin and xmax to 3.
  double xmin = std::numeric_limits<double>::infinity(), ymin = xmin;
  double xmax = -xmin, ymax = -xmin;
  void Take(const QORMathPoint2D& p) {
    xmin = std::min(xmin, p.GetX());
    xmax = std::max(xmax, p.GetX());
    ymin = std::min(ymin, p.GetY());
    ymax = std::max(ymax, p.GetY());
  }
};

}  // namespace

Box ViewsBox(Component* const* views, size_t count, const QORMathPoint* points, size_t pointCount) {
  Bounds bounds;
  QORMathPlane reference;
  bool haveReference = false;
  for (size_t i = 0; i < count; ++i) {
    auto* view = static_cast<IView*>(views[i]->Query(IView::kId));
    if (!view) continue;
    QORMathPoint2D low, high;
    view->GetCorners(low, high);
    if (QORMathPlane* plane = view->GetPlane()) {
      // Copied by value, because the plane itself is freed at the end of this block while later
      // views and the extra points still project onto the copy.
      if (!haveReference) reference = *plane;
      haveReference = true;
      bounds.Take(reference.Project(plane->EvalPoint(low.GetX(), low.GetY())));
      bounds.Take(reference.Project(plane->EvalPoint(high.GetX(), high.GetY())));
      std::free(plane);
    }
    view->Release();
  }
  // Without a plane from some view there is nothing to project onto, so the points are skipped and
  // the box comes back inverted, from +infinity to -infinity.
  for (size_t i = 0; haveReference && i < pointCount; ++i)
    bounds.Take(reference.Project(points[i]));
  return {bounds.xmin, bounds.xmax, bounds.ymin, bounds.ymax};
}

}  // namespace kevref
