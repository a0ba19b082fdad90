// Model data behind the platform's QORIKEVSet of a set.
#ifndef QORKEVSetModel_h
#define QORKEVSetModel_h

#include "QORModel.h"

struct QOR_PLATFORM_API QORKEVSetModel : QORModelData {
  static constexpr const char* kSlot = "QORIKEVSet";
  bool upgradable = false;
};

#endif
