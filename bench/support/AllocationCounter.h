// Counts the heap allocations of the whole process: the benchmarks replace
// malloc, calloc and realloc (and so every operator new, the platform's and
// the module's included) with counting forwarders to the C library's own.
#ifndef AllocationCounter_h
#define AllocationCounter_h

#include <cstdint>

namespace kevbench {

// Allocations made by the process since it started.
uint64_t Allocations();

// Allocations per call of `f`, over `calls` calls, counted apart from any
// timing so that nothing of the benchmark library is counted with them.
template <class F>
double AllocationsPerCall(int calls, F&& f) {
  const uint64_t before = Allocations();
  for (int i = 0; i < calls; ++i) f();
  return static_cast<double>(Allocations() - before) / calls;
}

}  // namespace kevbench

#endif
