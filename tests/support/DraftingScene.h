// Small drafting scenes for the tests of the context-specific extensions:
// annotation views with an extent and a plane, extraction views over them,
// and the module's QORIDbsContextSpecific of any object.
#ifndef DraftingScene_h
#define DraftingScene_h

#include "KEVTest.h"
#include "QOR2DBoundingBox.h"
#include "QORDrwViewModel.h"
#include "QORIDbsContextSpecific.h"
#include "QORIView.h"
#include "QORTPSExtractionViewModel.h"
#include "QORTPSViewModel.h"

#include <ostream>

namespace kevtest {

// Half a turn, in radians: the C library's M_PI is not standard C++.
constexpr double kPi = 3.14159265358979323846;

inline QORMathPlane XYPlane() { return QORMathPlane(); }

// An annotation view with its extent, and a plane when one is given.
inline ModelRef AnnotationView(QORMathPoint2D low, QORMathPoint2D high,
                               const QORMathPlane* plane = nullptr, const char* id = "view") {
  ModelRef view = Make("QORTPSView", id);
  QORTPSViewModel& m = view->Data<QORTPSViewModel>();
  m.low = low;
  m.high = high;
  m.hasPlane = plane != nullptr;
  if (plane) m.plane = *plane;
  return view;
}

inline QORDrwViewModel& Placement(QORModelObject* view) { return view->Data<QORDrwViewModel>(); }

inline ModelRef ExtractionView(const std::vector<QORBaseUnknown*>& views,
                               const std::vector<std::optional<QORMathPoint>>& points) {
  ModelRef extraction = Make("QORTPSExtractionView", "extraction");
  QORTPSExtractionViewModel& m = extraction->Data<QORTPSExtractionViewModel>();
  for (QORBaseUnknown* v : views) m.views.emplace_back(v);
  m.points = points;
  return extraction;
}

inline HRESULT ComputeBox(QORBaseUnknown* object, int flags, QOR2DBoundingBox& box,
                          QORPathElement& path) {
  QORIDbsContextSpecific_var context(object);
  EXPECT_TRUE(context) << "no QORIDbsContextSpecific";
  return context ? context->ComputeViewBox(flags, path, box) : E_NOINTERFACE;
}

inline bool SamePlane(const QORMathPlane& a, const QORMathPlane& b) {
  auto same = [](const QORMathVector& x, const QORMathVector& y) {
    return x.GetX() == y.GetX() && x.GetY() == y.GetY() && x.GetZ() == y.GetZ();
  };
  return same(a.GetOrigin() - QORMathPoint(), b.GetOrigin() - QORMathPoint()) &&
         same(a.GetFirstDirection(), b.GetFirstDirection()) &&
         same(a.GetSecondDirection(), b.GetSecondDirection());
}

}  // namespace kevtest

inline std::ostream& operator<<(std::ostream& out, const QOR2DBoundingBox& box) {
  if (box.IsEmpty()) return out << "(empty)";
  return out << "(" << box.GetXMin() << ", " << box.GetXMax() << ", " << box.GetYMin() << ", "
             << box.GetYMax() << ")";
}

#endif
