// Model data behind the platform's QORITPSView of an annotation view.
#ifndef QORTPSViewModel_h
#define QORTPSViewModel_h

#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"

#include <vector>

struct QOR_PLATFORM_API QORTPSViewModel : QORModelData {
  static constexpr const char* kSlot = "QORITPSView";
  // 2D extent of the view in its own plane, and what GetBoxCorners answers.
  QORMathPoint2D low, high;
  HRESULT cornersResult = S_OK;
  // The plane the view lies in; none when hasPlane is false.
  bool hasPlane = false;
  QORMathPlane plane;
  HRESULT planeResult = S_OK;
  // The view's content (annotations placed in it); a null entry is an item
  // the list cannot give.
  std::vector<QORBaseUnknown_var> content;
  bool hasContentList = true;
  HRESULT contentListResult = S_OK;
  HRESULT contentCountResult = S_OK;
};

#endif
