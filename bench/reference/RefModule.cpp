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
  Handle<Unknown> GetSheet() override { return {}; }
};

// The inherited operator new is noexcept, so a failed allocation yields null here without running
// the constructor.
Extension* MakeSheetAnswer() { return new SheetAnswer; }
// The creation function of the dictionary: the platform makes the extension.
Unknown* CreateSheetAnswer(Component* component, Unknown* second) {
  return CreateExtension(component, second, ISheetAnswer::kId, &MakeSheetAnswer);
}

// Nothing refers to this object; its constructor's call to File is what lets Query reach
// CreateSheetAnswer.
const Filing kSheetAnswerFiled{"QORTPSView", ISheetAnswer::kId, &CreateSheetAnswer};

struct Bounds {
  // Starts inverted, so the first point sets all four bounds: after (2, 3) alone, both x bounds
  // are 2 and both y bounds 3.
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

Box ViewsBox(IList& views, const QORMathPoint* points, size_t pointCount) {
  Bounds bounds;
  QORMathPlane reference;
  bool haveReference = false;
  size_t count = 0;
  views.GetCount(count);
  for (size_t i = 0; i < count; ++i) {
    Handle<Unknown> item;
    views.GetItem(i, item.Receive());
    // Destroyed before the item, at the end of each pass and on either continue.
    const Handle<IView> view(item.get(), IView::kId);
    if (!view) continue;
    QORMathPoint2D low, high;
    view->GetCorners(low, high);
    QORMathPlane* plane = nullptr;
    view->GetPlane(plane);
    if (!plane) continue;
    // The first plane obtained, even if earlier views were skipped; copied because the original is
    // freed below while later projections still need it.
    if (!haveReference) reference = *plane;
    haveReference = true;
    bounds.Take(reference.Project(plane->EvalPoint(low.GetX(), low.GetY())));
    bounds.Take(reference.Project(plane->EvalPoint(high.GetX(), high.GetY())));
    std::free(plane);
  }
  // Without a reference plane the points are skipped too, and the box returned stays inverted,
  // with xmin at plus infinity.
  for (size_t i = 0; haveReference && i < pointCount; ++i)
    bounds.Take(reference.Project(points[i]));
  return {bounds.xmin, bounds.xmax, bounds.ymin, bounds.ymax};
}

}  // namespace kevref
