#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

// The C library's allocator under its own names; ours only counts and forwards.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* p, size_t size);

namespace {

// The benchmarks run on one thread. A relaxed load and store costs no more
// than a plain increment, so the floors and the things measured beside them
// pay the same small toll per allocation; a locked increment would not.
std::atomic<uint64_t> g_allocations{0};

void Count() {
  g_allocations.store(g_allocations.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace

// Exported from the program, so that the platform's and the module's
// libraries bind to these rather than to the C library's.
#pragma GCC visibility push(default)

extern "C" void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, size_t size) {
  Count();
  return __libc_realloc(p, size);
}

#pragma GCC visibility pop

namespace kevbench {

uint64_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace kevbench
