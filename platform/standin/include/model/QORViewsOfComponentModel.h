// Model data behind the platform's own QORI3DMViewsOfComponent of annotation
// sets and annotation views: the views the platform holds for each operation.
#ifndef QORViewsOfComponentModel_h
#define QORViewsOfComponentModel_h

#include "QORModel.h"
#include "QORVar.h"

#include <vector>

struct QOR_PLATFORM_API QORViewsOfComponentModel : QORModelData {
  static constexpr const char* kSlot = "QORI3DMViewsOfComponent";
  // What each operation appends, in order; a view may appear in several.
  std::vector<QORBaseUnknown_var> allViews, subViews, mainView, owningView, additionalViews;
  // What every operation answers once it has appended its views.
  HRESULT result = S_OK;
};

#endif
