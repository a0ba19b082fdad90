// The platform's side of tie objects: a tie carries an interface's table and
// forwards to an implementation object; these functions give the tie its
// identity and reference count.
//
// Who holds whom:
// - The tie holds one reference on its implementation (the item it serves),
//   taken by Tie_Construct and given back by Tie_Destruct. The item holds
//   nothing on its tie, so the two never form a cycle: the tie's last Release
//   destroys the tie, and the item goes when its own last holder lets it go.
// - The platform remembers, without holding a reference, which tie serves
//   which item for which interface, so that Tie_Link hands the same tie back
//   while it lives; Tie_Destruct forgets it.
// - The second object given at creation is kept as a plain pointer, for
//   Tie_Query and Tie_Release; the tie holds no reference on it.
// - The tie cache of a tie class is a record of the platform, one per tie
//   meta object, that lives as long as the meta object (never freed).
#ifndef QORTie_h
#define QORTie_h

#include "QORDictionary.h"

// An existing tie that already serves `first` for `iid`, as a new reference, or null.
QOR_PLATFORM_API IUnknown* Tie_Link(QORBaseUnknown* first, QORBaseUnknown* second, const IID& iid);
// Binds a newly made tie to its implementation `first` (one reference taken)
// and to `second`; answers the new tie-cache value, the platform's record of
// the tie class.
QOR_PLATFORM_API void* Tie_Construct(QORBaseUnknown* tie, QORMetaClass* tieMeta,
                                     QORBaseUnknown** implementation, int mode,
                                     QORBaseUnknown* first, const CLSID& classId, int typeOfClass,
                                     void* cache, QORCreateItselfFunction createItself,
                                     QORBaseUnknown* second, QORBaseUnknown** secondValue);
// The tie answers its own interface; every other question, identity
// included, is its implementation's.
QOR_PLATFORM_API HRESULT Tie_Query(QORBaseUnknown* tie, QORBaseUnknown* implementation,
                                   QORBaseUnknown* second, QORMetaClass* tieMeta, int mode,
                                   const IID& iid, void** out);
QOR_PLATFORM_API ULONG Tie_AddRef(QORBaseUnknown* implementation, int typeOfClass,
                                  int32_t* refCount);
// Answers the new count; sets *deleteFlag when the tie must be destroyed
// (its last reference went). Releasing below zero stops the program.
QOR_PLATFORM_API ULONG Tie_Release(int* deleteFlag, QORBaseUnknown** implementation,
                                   QORBaseUnknown* second, int typeOfClass, int32_t* refCount);
// Forgets the tie and gives back its reference on the implementation.
QOR_PLATFORM_API void Tie_Destruct(QORBaseUnknown* tie, QORBaseUnknown** implementation,
                                   int typeOfClass, int32_t refCount);

#endif
