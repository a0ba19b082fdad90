// The three annotation interfaces that the module identifies and files
// (QORKEVInterfaces.def): their identifiers and the module's own meta
// objects for them.
#ifndef QORKEVInterfaces_h
#define QORKEVInterfaces_h

#include "QORMetaClass.h"

namespace QORKEVInterfaces {

#define QOR_KEV_INTERFACE(name, framework, ...) \
  extern const IID IID_##name;                  \
  QORMetaClass* name##Meta();
#include "QORKEVInterfaces.def"

}  // namespace QORKEVInterfaces

#endif
