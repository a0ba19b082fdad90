#include "Memory.h"

namespace kevhost {

// Only the sweep's processes, which the Windows build has none of, give memory back.
void ReturnFreeMemory() {}
void OwnMemory() {}

}  // namespace kevhost
