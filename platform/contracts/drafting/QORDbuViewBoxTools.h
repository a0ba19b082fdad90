// View-box services of the drafting application for annotation views.
#ifndef QORDbuViewBoxTools_h
#define QORDbuViewBoxTools_h

#include "QOR2DBoundingBox.h"
#include "QORLists.h"
#include "QORMath.h"

class QORPathElement;
using QORListValQORMathPoint2D = QORListVal<QORMathPoint2D>;

class QOR_PLATFORM_API QORDbuViewBoxTools {
 public:
  // Hides the view's view text: 0 when a shown text was hidden (show it
  // again), S_FALSE when the view shows none.
  static HRESULT HideViewText(QORBaseUnknown* view);
  // Shows a view text hidden before: 0 when shown, S_FALSE when none was hidden.
  static HRESULT ShowViewText(QORBaseUnknown* view);
  // The smallest box holding the points (empty for none).
  static QOR2DBoundingBox ComputeBoundingBoxFromPoints(const QORListValQORMathPoint2D& points);
  // An empty box becomes the point box at the origin of the object's
  // drafting view on the sheet, and the answer is 0; a box with content is
  // kept and the answer is 1.
  static HRESULT ResetToViewOriginIfEmpty(QORBaseUnknown* view, int mode, QOR2DBoundingBox& box);
  // The view's 3D background box, in the frame of `plane`: `origin` its lowest
  // corner, e0 and e1 its edges along the plane's two (normalised) directions,
  // e2 its edge along the plane's normal. E_FAIL when the view has none.
  static HRESULT Compute3DBackgroundViewBox(QORPathElement& path, const QORMathPlane& plane,
                                            QORMathPoint& origin, QORMathVector& e0,
                                            QORMathVector& e1, QORMathVector& e2);
};

#endif
