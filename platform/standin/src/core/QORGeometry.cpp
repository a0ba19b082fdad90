// The platform heap of geometry values handed out to callers.
#include "QORMath.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"

void* QORGeometryAllocate(size_t size, const char* kind) noexcept {
  if (QORStandInGate::Fails(kind)) return nullptr;
  return QORStandInGeometryAllocate(size, kind);
}

void QORGeometryFree(void* p, const char* kind) {
  if (p) QORStandInGate::GeometryFree(p, kind);
}
