// The platform's side of tie objects: a tie carries an interface's table and
// forwards to an implementation object; these functions give the tie its
// identity and reference count.
#ifndef QORTie_h
#define QORTie_h

#include "QORDictionary.h"

// An existing tie that already serves `first` for `iid`, as a new reference, or null.
QOR_PLATFORM_API IUnknown* Tie_Link(QORBaseUnknown* first, QORBaseUnknown* second, const IID& iid);
// Binds a newly made tie to its implementation; answers the new tie-cache value.
QOR_PLATFORM_API void* Tie_Construct(QORBaseUnknown* tie, QORMetaClass* tieMeta,
                                     QORBaseUnknown** implementation, int mode,
                                     QORBaseUnknown* first, const CLSID& classId, int typeOfClass,
                                     void* cache, QORCreateItselfFunction createItself,
                                     QORBaseUnknown* second, QORBaseUnknown** secondValue);
QOR_PLATFORM_API HRESULT Tie_Query(QORBaseUnknown* tie, QORBaseUnknown* implementation,
                                   QORBaseUnknown* second, QORMetaClass* tieMeta, int mode,
                                   const IID& iid, void** out);
QOR_PLATFORM_API ULONG Tie_AddRef(QORBaseUnknown* implementation, int typeOfClass,
                                  int32_t* refCount);
// Answers the new count; sets *deleteFlag when the tie must be destroyed.
QOR_PLATFORM_API ULONG Tie_Release(int* deleteFlag, QORBaseUnknown** implementation,
                                   QORBaseUnknown* second, int typeOfClass, int32_t* refCount);
QOR_PLATFORM_API void Tie_Destruct(QORBaseUnknown* tie, QORBaseUnknown** implementation,
                                   int typeOfClass, int32_t refCount);

#endif
