/*
 * Maps space points to drawing coordinates with values that ModifyBaseView copies from a view, so
 * it must be called again after the view moves, turns or changes scale.
 */
#include "QORDrwCoordConverter.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"

#include <cmath>

void QORDrwCoordConverter::ModifyBaseView(const QORIView_var& view) {
  if (QORStandInGate::Fails("QORDrwCoordConverter::ModifyBaseView")) return;
  _base = view;
  if (!view) {
    *this = QORDrwCoordConverter();
    return;
  }
  _plane = view->GetProjectionPlane();
  view->GetXYPosition(_x, _y);
  const double scale = view->GetScale(), angle = view->GetAngle();
  // Scale is folded into the rotation: scale 2 at a quarter turn gives _cos near 0 and _sin 2, so
  // plane point (1, 0) lands at (_x, _y + 2).
  _cos = scale * std::cos(angle);
  _sin = scale * std::sin(angle);
}

QORMathPoint2D QORDrwCoordConverter::SpaceToView(const QORMathPoint& point) const {
  if (QORStandInGate::Fails("QORDrwCoordConverter::SpaceToView")) return {};
  double a = 0, b = 0;
  _plane.Project(point, a, b);
  return {_x + _cos * a - _sin * b, _y + _sin * a + _cos * b};
}
