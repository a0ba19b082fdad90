#include "Memory.h"

#include <malloc.h>

namespace kevhost {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace kevhost
