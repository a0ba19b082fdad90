// The interface dictionary: which class implements which interface for which
// late type or class, and the function that creates it.
#ifndef QORDictionary_h
#define QORDictionary_h

#include "QORBaseUnknown.h"
#include "QORMetaClass.h"

// Creation function registered for a (class, interface) pair. The platform
// passes the object asked for the interface and a second object (null for
// data extensions); the function answers the interface, or null.
typedef IUnknown* (*QORCreateFunction)(QORBaseUnknown* object, QORBaseUnknown* second);
// Makes one new, unbound instance of an extension class, or null.
typedef QORBaseUnknown* (*QORCreateItselfFunction)();

// One registration, made by constructing the object (usually a static).
class QOR_PLATFORM_API QORFillDictionary {
 public:
  // Class form: `classMeta` implements `interfaceMeta`, created by `create`.
  QORFillDictionary(QORMetaClass* classMeta, QORMetaClass* interfaceMeta, QORCreateFunction create,
                    void* reserved, int mode);
  // Identifier form: the meta object `meta` is found under the identifier `iid`.
  QORFillDictionary(const IID& iid, const CLSID& kind, QORMetaClass* meta, void* reserved);
};

QOR_PLATFORM_API void AddDictionary(const IID* iid, const CLSID* kind, const char* name,
                                    const char* function, void* a, QORMetaClass* meta, void* b,
                                    void* c, int d, int e, int f, void* g);

// Makes an extension with `createItself`, binds it to `object` (reached
// afterwards with GetImpl(0)) and answers its interface `iid`, or null.
QOR_PLATFORM_API IUnknown* ToCreateBOA(QORBaseUnknown* object, QORBaseUnknown* second,
                                       QORMetaClass* classMeta, const IID& iid,
                                       QORCreateItselfFunction createItself);

#endif
