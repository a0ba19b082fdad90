#include "Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cstdio>
#include <vector>

namespace kevhost {
namespace {

// No heap of the sweep's processes comes near this; what does is reserved,
// not held (a sanitizer's shadow memory), and is left as it is.
constexpr unsigned long kLargestOwned = 1ul << 30;

// Makes the resident pages of [start, end) this process's own, leaving the
// others as they are (populating them would take memory the process let go).
void OwnResident(char* start, char* end, size_t page) {
  std::vector<unsigned char> resident(static_cast<size_t>(end - start) / page);
  if (mincore(start, static_cast<size_t>(end - start), resident.data()) != 0) return;
  for (size_t i = 0; i < resident.size();) {
    if (!(resident[i] & 1)) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < resident.size() && (resident[j] & 1)) ++j;
    // A failure leaves the pages shared, which costs time, not correctness.
    madvise(start + i * page, (j - i) * page, MADV_POPULATE_WRITE);
    i = j;
  }
}

}  // namespace

void ShareOneHeap() { mallopt(M_ARENA_MAX, 1); }

void ReturnFreeMemory() { malloc_trim(0); }

void OwnMemory() {
  FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return;
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  unsigned long start = 0, end = 0;
  char mode[5] = {};
  char line[512];
  while (std::fgets(line, sizeof line, maps))
    if (std::sscanf(line, "%lx-%lx %4s", &start, &end, mode) == 3 && mode[1] == 'w' &&
        mode[3] == 'p' && end - start <= kLargestOwned)
      OwnResident(reinterpret_cast<char*>(start), reinterpret_cast<char*>(end), page);
  std::fclose(maps);
}

}  // namespace kevhost
