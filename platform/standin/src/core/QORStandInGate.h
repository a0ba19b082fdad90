// The stand-in's side of its checks: every platform call passes a gate
// here. With the checks built (QOR_STANDIN_CHECKS), the gates tell the
// ledger, the quarantine and fault injection; without them each gate is
// empty and compiles to nothing.
#ifndef QORStandInGate_h
#define QORStandInGate_h

#include "QORPlatformTypes.h"

#include <cstdlib>

#if QOR_STANDIN_CHECKS
#include "QORStandInCheckHooks.h"
#include "QORStandInChecks.h"
#endif

class QORBaseUnknown;

namespace QORStandInGate {

// Whether a platform call answers its failure this time: a call of the
// platform's own (a service, a toolbox, a function), by its name.
inline bool Fails([[maybe_unused]] const char* call) {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::ShouldFail(call);
#else
  return false;
#endif
}

// The same for an operation of a platform interface.
inline bool Fails([[maybe_unused]] const char* interface, [[maybe_unused]] const char* operation) {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::ShouldFail(interface, operation);
#else
  return false;
#endif
}

// The same for a component's answer to a query for an interface.
inline bool QueryFails([[maybe_unused]] const char* interface) {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::QueryShouldFail(interface);
#else
  return false;
#endif
}

// Whether platform calls are being counted, so that their names are worth building.
inline bool Counting() {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::Counting();
#else
  return false;
#endif
}

// Records what `operation` received while calls are counted; outside a
// count, and without the checks, it builds nothing.
template <class... T>
inline void RecordArguments([[maybe_unused]] const char* operation,
                            [[maybe_unused]] const T&... values) {
#if QOR_STANDIN_CHECKS
  if (QORStandInChecks::Counting())
    QORStandInChecks::RecordArgumentText(operation, QORStandIn::ArgumentText(values...));
#endif
}

inline void Born([[maybe_unused]] const QORBaseUnknown* object,
                 [[maybe_unused]] const int32_t* refs) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::ObjectBorn(object, refs);
#endif
}

inline void Gone([[maybe_unused]] const QORBaseUnknown* object) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::ObjectGone(object);
#endif
}

inline void PlainBorn([[maybe_unused]] const void* object, [[maybe_unused]] const char* className,
                      [[maybe_unused]] const int32_t* refs) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::PlainBorn(object, className, refs);
#endif
}

inline void PlainGone([[maybe_unused]] const void* object) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::PlainGone(object);
#endif
}

inline void CheckLive([[maybe_unused]] const void* object, [[maybe_unused]] const char* operation) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::CheckLive(object, operation);
#endif
}

inline void Changed([[maybe_unused]] const QORBaseUnknown* object) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::ObjectChanged(object);
#endif
}

// False when the object is being destroyed already (known only to the checks).
inline bool BeginDestruction([[maybe_unused]] const void* object) {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::BeginDestruction(object);
#else
  return true;
#endif
}

// A log or the effects log emptied: the only change to them but an entry appended.
inline void Emptied([[maybe_unused]] const void* list) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::ListEmptied(list);
#endif
}

inline void* Allocate(size_t size) noexcept { return std::malloc(size); }

inline void Free(void* p) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::Free(p);
#else
  std::free(p);
#endif
}

inline void* GeometryAllocate(size_t size, [[maybe_unused]] const char* kind) noexcept {
#if QOR_STANDIN_CHECKS
  return QORStandInChecks::GeometryAllocate(size, kind);
#else
  return std::malloc(size);
#endif
}

inline void GeometryFree(void* p, [[maybe_unused]] const char* kind) {
#if QOR_STANDIN_CHECKS
  QORStandInChecks::GeometryFree(p, kind);
#else
  std::free(p);
#endif
}

}  // namespace QORStandInGate

#endif
