// The cost of one request as the platform makes it, beside its floor.
//
// A request: the platform casts a component to one of the module's
// interfaces through the dictionary, which creates the extension, calls one
// small operation and releases the interface, which frees the extension.
// The floor is the least any such request can cost: allocating an object of
// the extension's size, one call through its table, freeing it.
#include "AllocationCounter.h"
#include "QORETPSViewDbsContextSpecific.h"
#include "QORIDbsContextSpecific.h"
#include "QORModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

constexpr int kCountedCalls = 1000;

void ContextSpecificRequest(QORBaseUnknown* component) {
  QORIDbsContextSpecific_var cs(component);
  QORISheet_var sheet = cs->GetSheet();
  benchmark::DoNotOptimize(sheet.get());
}

// An object with a table and nothing else; its memory is what the floor
// allocates, so the extension's size is what counts, not this class's.
class FloorObject {
 public:
  virtual void* Operation() { return this; }

 protected:
  ~FloorObject() = default;
};

template <size_t kSize>
void FloorRequest() {
  static_assert(sizeof(FloorObject) <= kSize);
  void* memory = std::malloc(kSize);  // the platform's object heap is malloc too
  if (!memory) return;
  FloorObject* object = ::new (memory) FloorObject;
  benchmark::DoNotOptimize(object);  // hides the type, so the call goes through the table
  benchmark::DoNotOptimize(object->Operation());
  std::free(memory);
}

// Runs `request` in the timed loop, then counts its allocations apart.
template <class Request>
void Measure(benchmark::State& state, Request request) {
  for (auto _ : state) request();
  state.counters["allocs"] = kevbench::AllocationsPerCall(kCountedCalls, request);
}

void BM_Request_ContextSpecific(benchmark::State& state) {
  QORModelObject* view = QORModelObject::Create("QORTPSView", "view");
  if (!QORIDbsContextSpecific_var(static_cast<QORBaseUnknown*>(view)))
    state.SkipWithError("no QORIDbsContextSpecific for an annotation view");
  else
    Measure(state, [view] { ContextSpecificRequest(view); });
  view->Release();
}
BENCHMARK(BM_Request_ContextSpecific);

void BM_Request_Floor(benchmark::State& state) {
  Measure(state, FloorRequest<sizeof(QORETPSViewDbsContextSpecific)>);
}
BENCHMARK(BM_Request_Floor);

}  // namespace

BENCHMARK_MAIN();
