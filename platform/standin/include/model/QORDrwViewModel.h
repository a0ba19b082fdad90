#ifndef QORDrwViewModel_h
#define QORDrwViewModel_h

#include "QORIView.h"
#include "QORModel.h"

// Model data: the placement of a drafting view on its sheet. Drafting views
// are components of late type "QORDrwView" (projection plane: `projection`)
// or annotation views (projection plane: the view's plane when it has one).
struct QOR_PLATFORM_API QORDrwViewModel : QORModelData {
  static constexpr const char* kSlot = "QORIView";
  double x = 0, y = 0;  // sheet position of the view's origin
  double scale = 1;     // sheet units per model unit
  double angle = 0;     // radians, counter-clockwise
  QORMathPlane projection;
};
#endif
