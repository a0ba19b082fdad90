// Model data behind the platform's QORIDftReframeAreaDefinition of a view.
#ifndef QORReframeAreaModel_h
#define QORReframeAreaModel_h

#include "QORMath.h"
#include "QORModel.h"

struct QOR_PLATFORM_API QORReframeAreaModel : QORModelData {
  static constexpr const char* kSlot = "QORIDftReframeAreaDefinition";
  QORMathPoint2D centre;
  double width = 0, height = 0;
  HRESULT result = S_OK;  // what GetAreaDefinition answers
};

#endif
