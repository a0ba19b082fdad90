// Model data behind the platform's QORITPSView of an annotation view.
#ifndef QORTPSViewModel_h
#define QORTPSViewModel_h

#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"

#include <vector>

// What a box of many views reads of each view (its extent and plane) comes
// last, together: what the view's content takes lies between it and the
// component, which is made just before its data, so that the two share no
// line of the cache that holds only what neither reads.
struct QOR_PLATFORM_API QORTPSViewModel : QORModelData {
  static constexpr const char* kSlot = "QORITPSView";
  // The view's content (annotations placed in it); a null entry is an item
  // the list cannot give.
  std::vector<QORBaseUnknown_var> content;
  bool hasContentList = true;
  HRESULT contentListResult = S_OK;
  HRESULT contentCountResult = S_OK;
  // 2D extent of the view in its own plane, and what GetBoxCorners answers.
  QORMathPoint2D low, high;
  HRESULT cornersResult = S_OK;
  // The plane the view lies in; none when hasPlane is false.
  HRESULT planeResult = S_OK;
  bool hasPlane = false;
  QORMathPlane plane;
};

#endif
