// Model data behind the platform's QORIDftCheckableObject of a view.
#ifndef QORCheckableModel_h
#define QORCheckableModel_h

#include "QORModel.h"

struct QOR_PLATFORM_API QORCheckableModel : QORModelData {
  static constexpr const char* kSlot = "QORIDftCheckableObject";
  bool checked = false;
};

#endif
