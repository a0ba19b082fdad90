// The QORBaseUnknown interface of an object that the platform hands out as a
// plain IUnknown (list items, the master view object).
#ifndef QORKEVBaseOf_h
#define QORKEVBaseOf_h

#include "QORVar.h"

// A handle on the object's QORBaseUnknown, or a null handle when it has none.
// The caller keeps its own reference on `object`.
inline QORBaseUnknown_var QORKEVBaseOf(IUnknown* object) {
  return QORQuery<QORBaseUnknown>(object, CLSID_QORBaseUnknown);
}

#endif
