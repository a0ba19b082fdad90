// Model data behind the master-view service: the master view object that the
// platform records for an annotation view. No entry, or a null one, means the
// view has none.
#ifndef QORMasterViewModel_h
#define QORMasterViewModel_h

#include "QORModel.h"
#include "QORVar.h"

struct QOR_PLATFORM_API QORMasterViewModel : QORModelData {
  static constexpr const char* kSlot = "QORMasterView";
  QORBaseUnknown_var master;
};

#endif
