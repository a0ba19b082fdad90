// Model data behind the platform's QORITPSExtractionView of an extraction view.
#ifndef QORTPSExtractionViewModel_h
#define QORTPSExtractionViewModel_h

#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"

#include <optional>
#include <vector>

struct QOR_PLATFORM_API QORTPSExtractionViewModel : QORModelData {
  static constexpr const char* kSlot = "QORITPSExtractionView";
  // The annotation views under the extraction view, in order; a null entry
  // is an item the list cannot give.
  std::vector<QORBaseUnknown_var> views;
  bool hasViewList = true;
  HRESULT viewCountResult = S_OK;
  // The extraction points; an empty entry is handed out as a null point.
  std::vector<std::optional<QORMathPoint>> points;
};

#endif
