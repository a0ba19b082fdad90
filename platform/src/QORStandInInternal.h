// Internals shared by the stand-in's sources; not part of any contract.
#ifndef QORStandInInternal_h
#define QORStandInInternal_h

#include "QORBaseUnknown.h"
#include "QORDictionary.h"
#include "QORStandIn.h"

#include <new>
#include <string>
#include <utility>

// Ledger access to the private bookkeeping of QORBaseUnknown.
class QORAuditAccess {
 public:
  static void Enter(QORBaseUnknown& object);
  static void Leave(QORBaseUnknown& object);
  static void CheckLive(const QORBaseUnknown& object, const char* operation);
  // False when the object is being destroyed already.
  static bool BeginDestruction(QORBaseUnknown& object);
  static const QORBaseUnknown* Object(const QORAuditLink& link);
};

// Object memory; freed memory stays reserved while the quarantine is on.
void* QORStandInAllocate(size_t size) noexcept;
void QORStandInFree(void* p);

// An object the platform makes for itself: no fault point, since the
// operation that hands it out has its own.
template <class T, class... Args>
T* QORStandInNewObject(Args&&... args) {
  void* p = QORStandInAllocate(sizeof(T));
  return p ? ::new (p) T(std::forward<Args>(args)...) : nullptr;
}

// Geometry the platform hands out: allocated without a fault point, since the
// operation that hands it out has its own.
void* QORStandInGeometryAllocate(size_t size, const char* kind) noexcept;

template <class T, class... Args>
T* QORStandInNewGeometry(const char* kind, Args&&... args) {
  void* p = QORStandInGeometryAllocate(sizeof(T), kind);
  return p ? ::new (p) T(std::forward<Args>(args)...) : nullptr;
}

namespace QORStandIn {
// Files one of the platform's own extensions in the dictionary. Unlike
// QORFillDictionary it is not listed among the registrations.
void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create);
// Whether platform calls are being counted (names are then worth building).
bool FaultCounting();
// Adds a line to the record of ArgumentsOf.
void RecordArgumentText(const char* operation, std::string text);
// Records what `operation` received while calls are counted; outside a
// count it builds nothing.
template <class... T>
void RecordArguments(const char* operation, const T&... values) {
  if (FaultCounting()) RecordArgumentText(operation, ArgumentText(values...));
}
// Name of the interface with this identifier, for traces.
const char* InterfaceNameOf(const IID& iid);
// The dictionary's creation function for (key, iid), or null.
QORCreateFunction FindExtension(const void* key, const IID& iid);
// Meta object of an interface filed under its identifier, or null.
QORMetaClass* FindInterfaceMeta(const IID& iid);
QORMetaClass* FindInterfaceMetaByName(const char* name);
// The dictionary's key for a late type or class name, made on first use and
// the same for the same name.
const void* DictionaryKeyFor(const char* name);
}  // namespace QORStandIn

#endif
