#ifndef QORViewBackgroundModel_h
#define QORViewBackgroundModel_h

#include "QORDbuViewBoxTools.h"
#include "QORModel.h"

// Model data: the 3D background of an annotation view (the part of the
// model shown behind it), as a box along the model's axes.
struct QOR_PLATFORM_API QORViewBackgroundModel : QORModelData {
  static constexpr const char* kSlot = "QORDbuViewBoxTools";
  QORMathPoint low, high;
};
#endif
