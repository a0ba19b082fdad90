// The box of an extraction view with many annotation views under it,
// beside the reference model's box of as many views and a hand-written loop
// over plain arrays that makes the same projections.
//
// All three map the two corners of every view from the view's plane into
// space, project them onto the plane of the first view, add the two
// extraction points projected the same way, and take the bounding box. The
// module does it through the platform's interfaces, view by view, loaded as
// its shared library on the stand-in without checks. The reference model
// does per view what the contract requires and nothing else; that is the
// floor per view. Per view (module and stand-in | reference model):
// - the view's item from the list's GetItem(index, &out), a new reference
//   in a handle | the same;
// - the view's interface through QueryInterface(iid, &out): the component's
//   table, the platform's own extension made and bound | the same;
// - its corners through GetBoxCorners(low, high) | GetCorners, the same;
// - its plane through GetPlane(plane&), from the heap, freed after use |
//   the same;
// - the projections of two corners | the same;
// - the interface's and the item's release, which free the extension |
//   the same.
// The loop reads the same values from arrays. Before timing, each box is checked to be the
// loop's, so that all do the same work.
#include "AllocationCounter.h"
#include "ModuleLibrary.h"
#include "QORIDbsContextSpecific.h"
#include "QORModel.h"
#include "QORPathElement.h"
#include "QORTPSExtractionViewModel.h"
#include "QORTPSViewModel.h"
#include "RefContract.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The scene as plain arrays: what the loop reads, and what the model is made from.
struct PlainScene {
  std::vector<QORMathPoint2D> low, high;
  std::vector<QORMathPlane> planes;
  std::vector<QORMathPoint> points;  // the extraction points
};

// Views on planes tilted a little from one another, so that projecting onto
// the first one is real work, with extents of varied sizes.
PlainScene MakePlainScene(int views) {
  PlainScene s;
  for (int i = 0; i < views; ++i) {
    const double tilt = 0.001 * (i % 97);
    s.planes.emplace_back(QORMathPoint(i * 0.5, 0.25 * (i % 13), 0.01 * i),
                          QORMathVector(1, 0, tilt),
                          QORMathVector(0, std::cos(tilt), std::sin(tilt)));
    s.low.emplace_back(-1.0 - i % 7, -0.5 - i % 5);
    s.high.emplace_back(1.0 + i % 11, 0.5 + i % 3);
  }
  s.points = {QORMathPoint(-3, -2, 0.5), QORMathPoint(views * 0.5 + 4, 9, -0.5)};
  return s;
}

// The hand-written loop: the same projections, the same visiting order.
QOR2DBoundingBox LoopBox(const PlainScene& s) {
  const QORMathPlane& reference = s.planes.front();
  double xmin = std::numeric_limits<double>::infinity(), ymin = xmin;
  double xmax = -xmin, ymax = -xmin;
  auto take = [&](const QORMathPoint& p) {
    double u = 0, v = 0;
    reference.Project(p, u, v);
    xmin = std::min(xmin, u);
    xmax = std::max(xmax, u);
    ymin = std::min(ymin, v);
    ymax = std::max(ymax, v);
  };
  const size_t n = s.planes.size();
  for (size_t i = 0; i < n; ++i) {
    take(s.planes[i].EvalPoint(s.low[i].GetX(), s.low[i].GetY()));
    take(s.planes[i].EvalPoint(s.high[i].GetX(), s.high[i].GetY()));
  }
  for (size_t i = s.points.size(); i-- > 0;) take(s.points[i]);
  return QOR2DBoundingBox(static_cast<float>(xmin), static_cast<float>(xmax),
                          static_cast<float>(ymin), static_cast<float>(ymax));
}

// The same scene as the platform's model: an extraction view and its views.
class ModelScene {
 public:
  explicit ModelScene(const PlainScene& s)
      : _extraction(QORModelObject::Create("QORTPSExtractionView", "extraction")) {
    auto& data = _extraction->Data<QORTPSExtractionViewModel>();
    for (size_t i = 0; i < s.planes.size(); ++i) {
      QORModelObject* view = QORModelObject::Create("QORTPSView", "view");
      auto& v = view->Data<QORTPSViewModel>();
      v.low = s.low[i];
      v.high = s.high[i];
      v.hasPlane = true;
      v.plane = s.planes[i];
      data.views.emplace_back(view);
      view->Release();  // the list holds it
    }
    for (const QORMathPoint& p : s.points) data.points.emplace_back(p);
  }
  ~ModelScene() { _extraction->Release(); }
  ModelScene(const ModelScene&) = delete;
  ModelScene& operator=(const ModelScene&) = delete;

  QORBaseUnknown* Extraction() const { return _extraction; }

 private:
  QORModelObject* _extraction;
};

// The same scene in the reference model: view components holding their data.
class RefScene {
 public:
  explicit RefScene(const PlainScene& s) : _data(s.planes.size()), _points(s.points) {
    for (size_t i = 0; i < s.planes.size(); ++i) {
      _data[i] = {s.low[i], s.high[i], s.planes[i]};
      _views.push_back(kevref::Component::Create("QORTPSView", &_data[i]));
    }
    _list = kevref::MakeList(_views.data(), _views.size());
  }
  ~RefScene() {
    _list->Release();
    for (kevref::Component* view : _views) view->Release();
  }
  RefScene(const RefScene&) = delete;
  RefScene& operator=(const RefScene&) = delete;

  QOR2DBoundingBox Box() const {
    const kevref::Box b = kevref::ViewsBox(*_list, _points.data(), _points.size());
    return QOR2DBoundingBox(static_cast<float>(b.xmin), static_cast<float>(b.xmax),
                            static_cast<float>(b.ymin), static_cast<float>(b.ymax));
  }

 private:
  std::vector<kevref::ViewData> _data;
  std::vector<kevref::Component*> _views;
  kevref::IList* _list;
  std::vector<QORMathPoint> _points;
};

// Each box is one call from the timed loop, and one function a profile can
// be restricted to.
[[gnu::noinline]] void ModuleBox(QORIDbsContextSpecific* cs, QORPathElement& path) {
  QOR2DBoundingBox b;
  benchmark::DoNotOptimize(cs->ComputeViewBox(1, path, b));
  benchmark::DoNotOptimize(b);
}

[[gnu::noinline]] void ReferenceBox(const RefScene& scene) {
  benchmark::DoNotOptimize(scene.Box());
}

// Time per view, and heap allocations per view over one whole box.
template <class Box>
void CountPerView(benchmark::State& state, Box box) {
  const double views = static_cast<double>(state.range(0));
  state.counters["per_view"] = benchmark::Counter(
      views, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_view"] = kevbench::AllocationsPerCall(1, box) / views;
}

void BM_ViewBox_Module(benchmark::State& state) {
  if (!kevbench::LoadModuleLibrary(QOR_MODULE_PATH)) {
    state.SkipWithError("the module could not be loaded, or did not register its classes");
    return;
  }
  const PlainScene plain = MakePlainScene(static_cast<int>(state.range(0)));
  const ModelScene scene(plain);
  // The interface is asked for once: the box's cost is the views', not the request's.
  QORIDbsContextSpecific_var cs(scene.Extraction());
  if (!cs) {
    state.SkipWithError("no QORIDbsContextSpecific for an extraction view");
    return;
  }
  QORPathElement path;
  QOR2DBoundingBox box;
  const HRESULT answer = cs->ComputeViewBox(1, path, box);
  if (answer != S_OK && answer != S_FALSE) {
    state.SkipWithError("ComputeViewBox failed");
    return;
  }
  if (!(box == LoopBox(plain))) {
    state.SkipWithError("the module's box is not the loop's: they do not do the same work");
    return;
  }
  QORIDbsContextSpecific* context = cs.get();
  auto compute = [context, &path] { ModuleBox(context, path); };
  for (auto _ : state) compute();
  CountPerView(state, compute);
}

void BM_ViewBox_Reference(benchmark::State& state) {
  const PlainScene plain = MakePlainScene(static_cast<int>(state.range(0)));
  const RefScene scene(plain);
  if (!(scene.Box() == LoopBox(plain))) {
    state.SkipWithError(
        "the reference model's box is not the loop's: they do not do the same work");
    return;
  }
  auto compute = [&scene] { ReferenceBox(scene); };
  for (auto _ : state) compute();
  CountPerView(state, compute);
}

void BM_ViewBox_Loop(benchmark::State& state) {
  PlainScene plain = MakePlainScene(static_cast<int>(state.range(0)));
  auto compute = [&plain] {
    benchmark::DoNotOptimize(plain);  // read afresh every time, never hoisted
    QOR2DBoundingBox b = LoopBox(plain);
    benchmark::DoNotOptimize(b);
  };
  for (auto _ : state) compute();
  CountPerView(state, compute);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("views")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ViewBox_Module)->Apply(Sizes);
BENCHMARK(BM_ViewBox_Reference)->Apply(Sizes);
BENCHMARK(BM_ViewBox_Loop)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
