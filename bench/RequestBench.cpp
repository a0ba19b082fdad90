// The cost of one request as the platform makes it, beside the reference
// model's request and the floor.
//
// A request: the platform casts a component to one of the module's
// interfaces through the dictionary, which creates the extension, calls one
// small operation and releases the interface, which frees the extension.
// The module is its shared library, loaded as the platform loads it; this
// program is built twice, on the stand-in without its checks and on the
// stand-in with them, so that the checks' cost shows beside the rest.
// The reference model (bench/reference/) makes the same request with
// every step that the contract requires and nothing else, across the same
// kind of boundary. Step by step (stand-in and module | reference model):
// - the caller's handle asks for the interface: QueryInterface(iid, &out),
//   a call through the table | Handle: Query(iid, &out), the same;
// - the component: its own interfaces, then the dictionary's table of its
//   late type | the base interface, then the table;
// - the module's creation function filed there, given the component and
//   the second object, calls ToCreateBOA with them, the class's meta object
//   and the interface's identifier, which calls the module's CreateItself
//   back | CreateSheetAnswer, given the same two, calls CreateExtension with
//   them and the identifier, which calls MakeSheetAnswer back;
// - the extension from the platform's heap (malloc), its base built by the
//   platform's own constructor, a call into the platform's library | the
//   same;
// - the platform binds it to the component, which gains a reference, after
//   checking that the class implements the interface | bound, unchecked;
// - GetSheet, its answer in a handle (null) | the same;
// - the handle's Release answers the count left and, at none, frees the
//   extension, whose destructor (the module's, then its interface's and its
//   base's in the platform) gives back the reference on the component | the
//   same, the interface's destructor inline.
// The floor is the least any request can cost: allocating an object of the
// extension's size, one call through its table, freeing it.
#include "AllocationCounter.h"
#include "ModuleLibrary.h"
#include "QORETPSViewDbsContextSpecific.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORModel.h"
#include "RefContract.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

constexpr int kCountedCalls = 1000;

// Each request is one call from the timed loop, as the platform's would be,
// and one function a profile can be restricted to.
[[gnu::noinline]] void ContextSpecificRequest(QORBaseUnknown* component) {
  QORIDbsContextSpecific_var cs(component);
  QORISheet_var sheet = cs->GetSheet();
  benchmark::DoNotOptimize(sheet.get());
}

// The views of an extraction view forward to its QORI3DMViewsOfComponent, a
// second extension of the module: a request makes two.
[[gnu::noinline]] void ViewsOfComponentRequest(QORBaseUnknown* component) {
  QORIDbsViewsOfComponent_var views(component);
  QORListValQORBaseUnknown_var none;  // the operation appends nothing
  benchmark::DoNotOptimize(views->GetAdditionalViews(none, 0));
}

[[gnu::noinline]] void ReferenceRequest(kevref::Component* component) {
  const kevref::Handle<kevref::ISheetAnswer> answer(component, kevref::ISheetAnswer::kId);
  const kevref::Handle<kevref::Unknown> sheet = answer->GetSheet();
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
[[gnu::noinline]] void FloorRequest() {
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

// Requests made of a component of the late type, which must answer the
// interface of InterfaceVar.
template <class InterfaceVar, class Request>
void MeasureRequests(benchmark::State& state, const char* lateType, Request request) {
  if (!kevbench::LoadModuleLibrary(QOR_MODULE_PATH)) {
    state.SkipWithError("the module could not be loaded, or did not register its classes");
    return;
  }
  QORModelObject* component = QORModelObject::Create(lateType, "component");
  if (!InterfaceVar(static_cast<QORBaseUnknown*>(component)))
    state.SkipWithError("the component does not answer the interface");
  else
    Measure(state, [component, request] { request(component); });
  component->Release();
}

void BM_Request_ContextSpecific(benchmark::State& state) {
  MeasureRequests<QORIDbsContextSpecific_var>(state, "QORTPSView", &ContextSpecificRequest);
}
BENCHMARK(BM_Request_ContextSpecific);

void BM_Request_ViewsOfComponent(benchmark::State& state) {
  MeasureRequests<QORIDbsViewsOfComponent_var>(state, "QORTPSExtractionView",
                                               &ViewsOfComponentRequest);
}
BENCHMARK(BM_Request_ViewsOfComponent);

void BM_Request_Reference(benchmark::State& state) {
  if (!kevbench::LoadReferenceModule(QOR_REF_MODULE_PATH)) {
    state.SkipWithError("the reference model's module could not be loaded");
    return;
  }
  kevref::Component* component = kevref::Component::Create("QORTPSView");
  if (kevref::Handle<kevref::ISheetAnswer>(component, kevref::ISheetAnswer::kId)) {
    Measure(state, [component] { ReferenceRequest(component); });
  } else {
    state.SkipWithError("the reference component does not answer the interface");
  }
  component->Release();
}
BENCHMARK(BM_Request_Reference);

void BM_Request_Floor(benchmark::State& state) {
  Measure(state, FloorRequest<sizeof(QORETPSViewDbsContextSpecific)>);
}
BENCHMARK(BM_Request_Floor);

}  // namespace

BENCHMARK_MAIN();
