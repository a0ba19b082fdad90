// What the stand-in tells its checks, and asks them, at each platform call.
// Internal to the platform library; reached only through QORStandInGate.h,
// which compiles every hook away when the checks are not built.
#ifndef QORStandInCheckHooks_h
#define QORStandInCheckHooks_h

#include "QORPlatformTypes.h"

#include <string>

class QORBaseUnknown;

namespace QORStandInChecks {

// The ledger keeps its bookkeeping beside the objects, not in them, so that
// no object's layout depends on whether the checks are built.
void ObjectBorn(const QORBaseUnknown* object, const int32_t* refs);
void ObjectGone(const QORBaseUnknown* object);
// Stops the program when the object has been destroyed already.
void CheckLive(const void* object, const char* operation);
// The object's state as the world's digest reads it is about to change.
void ObjectChanged(const void* object);
// False when the object is being destroyed already.
bool BeginDestruction(const void* object);
// Reference-counted platform objects that are not QORBaseUnknown.
void PlainBorn(const void* object, const char* className, const int32_t* refs);
void PlainGone(const void* object);

// Geometry values from the platform heap, each with a ledger header in front.
void* GeometryAllocate(size_t size, const char* kind) noexcept;
void GeometryFree(void* p, const char* kind);

// A list that only grows until it is emptied (a log, the effects log), and
// that the world's digest folds as it grows, was emptied.
void ListEmptied(const void* list);

// Object memory goes back through here, so that the quarantine can keep it.
void Free(void* p);

// Fault injection: whether a platform call is to fail (a call of the
// platform's own, by its name; an interface's operation; a component's query
// for an interface), and whether calls are being counted at all (names are
// then worth building).
bool ShouldFail(const char* call);
bool ShouldFail(const char* interface, const char* operation);
bool QueryShouldFail(const char* interface);
bool Counting();
// Adds a line to the record of what the operations with pinned arguments received.
void RecordArgumentText(const char* operation, std::string text);

}  // namespace QORStandInChecks

#endif
