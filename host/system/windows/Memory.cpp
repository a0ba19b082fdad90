#include "Memory.h"

namespace kevhost {

// The system's heap is one for all threads already.
void ShareOneHeap() {}

// Only the sweep's processes, which the Windows build has none of, give memory back.
void ReturnFreeMemory() {}
void OwnMemory() {}

}  // namespace kevhost
