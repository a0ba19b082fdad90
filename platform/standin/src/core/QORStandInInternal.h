// Internals shared by the stand-in's sources; not part of any contract.
#ifndef QORStandInInternal_h
#define QORStandInInternal_h

#include "QORBaseUnknown.h"
#include "QORDictionary.h"
#include "QORStandInGate.h"

#include <new>
#include <string>
#include <utility>

// Stops the program with a message naming what was misused: the platform's
// answer to a reference released below zero.
[[noreturn]] void QORStandInFatal(const char* message, const char* className);

// The release of one of the platform's objects, in one place for them all:
// the count down, and once nothing holds the object, `destroy` called on it.
template <class Destroy>
ULONG QORStandInRelease(QORBaseUnknown* object, int32_t& refs, Destroy destroy) {
  QORStandInGate::CheckLive(object, "Release on an object already destroyed (released below zero)");
  if (--refs > 0) return static_cast<ULONG>(refs);
  if (!QORStandInGate::BeginDestruction(object))
    QORStandInFatal("released below zero while being destroyed", object->IsA());
  refs = 1;  // held during destruction, so that a stray AddRef/Release pair cannot re-enter
  destroy();
  return 0;
}

// Object memory of the platform.
inline void* QORStandInAllocate(size_t size) noexcept { return QORStandInGate::Allocate(size); }
inline void QORStandInFree(void* p) { QORStandInGate::Free(p); }

// An object the platform makes for itself: no fault point, since the
// operation that hands it out has its own.
template <class T, class... Args>
T* QORStandInNewObject(Args&&... args) {
  void* p = QORStandInAllocate(sizeof(T));
  return p ? ::new (p) T(std::forward<Args>(args)...) : nullptr;
}

// Geometry the platform hands out: allocated without a fault point, since the
// operation that hands it out has its own.
inline void* QORStandInGeometryAllocate(size_t size, const char* kind) noexcept {
  return QORStandInGate::GeometryAllocate(size, kind);
}

template <class T, class... Args>
T* QORStandInNewGeometry(const char* kind, Args&&... args) {
  void* p = QORStandInGeometryAllocate(sizeof(T), kind);
  return p ? ::new (p) T(std::forward<Args>(args)...) : nullptr;
}

class QORPathElement;
class QORModelObject;

namespace QORStandIn {
// The member through which an object holds the one it extends, for the
// platform's functions that bind a new extension themselves: named through a
// class of the platform's own, as only a class deriving from the base may.
struct BindingAccess : QORBaseUnknown {
  static constexpr QORBaseUnknown* QORBaseUnknown::*Member() { return &BindingAccess::_impl; }
};
constexpr QORBaseUnknown* QORBaseUnknown::*BoundObject() { return BindingAccess::Member(); }

// Counts a change of the session's selection when the path is selected: a
// selected path changed in place changes the selection.
void PathChanged(const QORPathElement* path);
// Files one of the platform's own extensions in the dictionary. Unlike
// QORFillDictionary it is not listed among the registrations.
void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create,
                               IUnknown* (*forModel)(QORModelObject& model));
// Name of the interface with this identifier, for traces.
const char* InterfaceNameOf(const IID& iid);
// Meta object of an interface filed under its identifier, or null.
QORMetaClass* FindInterfaceMeta(const IID& iid);
QORMetaClass* FindInterfaceMetaByName(const char* name);
// The dictionary's key for a late type or class name, made on first use and
// the same for the same name.
const void* DictionaryKeyFor(const char* name);
}  // namespace QORStandIn

#endif
