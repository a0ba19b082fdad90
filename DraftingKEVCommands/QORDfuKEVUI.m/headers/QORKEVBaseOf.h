// The QORBaseUnknown interface of an object that the platform hands out as a
// plain IUnknown (list items, the master view object).
#ifndef QORKEVBaseOf_h
#define QORKEVBaseOf_h

#include "QORVar.h"

// A handle on the object's QORBaseUnknown, or a null handle when it has none.
// The caller keeps its own reference on `object`.
inline QORBaseUnknown_var QORKEVBaseOf(IUnknown* object) {
  QORBaseUnknown_var handle;
  void* base = nullptr;
  if (object->QueryInterface(CLSID_QORBaseUnknown, &base) >= 0 && base) {
    handle = static_cast<QORBaseUnknown*>(base);
    static_cast<QORBaseUnknown*>(base)->Release();
  }
  return handle;
}

#endif
