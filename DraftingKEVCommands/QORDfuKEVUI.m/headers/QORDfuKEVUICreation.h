// The module's exported creation functions, one per row of
// QORDfuKEVUIClasses.def (two for a tooltip item: the item and its tie).
#ifndef QORDfuKEVUICreation_h
#define QORDfuKEVUICreation_h

#include "QORBaseUnknown.h"
#include "QORDfuKEVUIExport.h"

extern "C" {
#define QOR_KEV_REGISTRATION(klass, interface, creation) \
  QOR_KEV_EXPORT IUnknown* creation(QORBaseUnknown* object, QORBaseUnknown* second);
#include "QORDfuKEVUIClasses.def"
}

#endif
