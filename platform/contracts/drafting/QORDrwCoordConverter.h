// Converts model points into the coordinates of a drafting view (its base view).
//
// A 3D point is projected onto the base view's projection plane, giving its
// plane parameters (a, b) in model units; the view's placement then puts it
// on the sheet:  sheet = position + scale * rotate(angle) * (a, b).
// Without a base view the converter answers the plane parameters on the
// model's XY plane, at scale 1.
#ifndef QORDrwCoordConverter_h
#define QORDrwCoordConverter_h

#include "QORIView.h"

class QOR_PLATFORM_API QORDrwCoordConverter {
 public:
  QORDrwCoordConverter() = default;
  // The converter works for `view` from now on (an empty handle: for none).
  void ModifyBaseView(const QORIView_var& view);
  const QORIView_var& GetBaseView() const { return _base; }
  QORMathPoint2D SpaceToView(const QORMathPoint& point) const;

 private:
  QORIView_var _base;
  // The base view's placement, read when the base view is set.
  QORMathPlane _plane;
  double _x = 0, _y = 0, _cos = 1, _sin = 0;
};

#endif
