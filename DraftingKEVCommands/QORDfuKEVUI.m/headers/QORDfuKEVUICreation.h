// The module's exported creation functions, one per row of
// QORDfuKEVUIClasses.def (two for a tooltip item: the item and its tie).
#ifndef QORDfuKEVUICreation_h
#define QORDfuKEVUICreation_h

#include "QORBaseUnknown.h"
#include "QORDfuKEVUIExport.h"

extern "C" {
#define QOR_KEV_CREATION(creation) \
  QOR_KEV_EXPORT IUnknown* creation(QORBaseUnknown* object, QORBaseUnknown* second);
#define QOR_KEV_TOOLTIP_ITEM(klass, interface, creation, tieInterface, tieCreation) \
  QOR_KEV_CREATION(creation)                                                        \
  QOR_KEV_CREATION(tieCreation)
#define QOR_KEV_EXTENSION(lateType, interface, klass, creation) QOR_KEV_CREATION(creation)
#include "QORDfuKEVUIClasses.def"
#undef QOR_KEV_EXTENSION
#undef QOR_KEV_TOOLTIP_ITEM
#undef QOR_KEV_CREATION
}

#endif
