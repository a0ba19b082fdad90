// kevhost running a large scene, beside parsing the same file with the JSON
// library alone.
//
// The scenes are generated: 1,000 to 100,000 annotation views, each with an
// extent, a plane and a placement, and one ComputeViewBox request for each.
// Every measurement is a fresh process, `kevhost run SCENE` or the parse
// alone (kevbench_parse SCENE), whose wall time from start to exit and peak
// resident memory kevbench_measure takes; their output goes to /dev/null.
// Besides, each is run on a scene with nothing in it, so that the time per
// object leaves out what starting a process costs whatever its scene.
#include "ChildProcess.h"
#include "GeneratedScene.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <cstdio>
#include <string>

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

std::string ScenePath(int objects) {
  return std::string(SCENE_DIR) + "/objects-" + std::to_string(objects) + ".json";
}

bool WriteScenes() {
  mkdir(SCENE_DIR, 0755);
  for (int objects : {0, 1000, 10000, 100000})
    if (!kevbench::WriteGeneratedScene(ScenePath(objects), objects)) return false;
  return true;
}

struct ProcessCost {
  double seconds = -1;  // negative: the process failed
  double peakKb = 0;
};

// Runs the program on the scene under kevbench_measure, and answers what it cost.
ProcessCost Run(std::vector<std::string> program, int objects) {
  program.insert(program.begin(), MEASURE_PATH);
  program.push_back(ScenePath(objects));
  std::string output;
  double seconds = 0, peakKb = 0;
  if (!kevbench::RunChild(program, output) ||
      std::sscanf(output.c_str(), "%lf %lf", &seconds, &peakKb) != 2)
    return {};
  return {seconds, peakKb};
}

ProcessCost RunHost(int objects) { return Run({KEVHOST_PATH, "run"}, objects); }
ProcessCost RunParse(int objects) { return Run({PARSE_PATH}, objects); }

// Each iteration runs the scene and the empty one; the time is the scene's,
// the time per object what it takes beyond the empty one.
void Measure(benchmark::State& state, ProcessCost (*run)(int objects)) {
  const int objects = static_cast<int>(state.range(0));
  double perObject = 0, peakKb = 0;
  for (auto _ : state) {
    const ProcessCost empty = run(0);
    const ProcessCost full = run(objects);
    if (empty.seconds < 0 || full.seconds < 0) {
      state.SkipWithError("the process failed");
      return;
    }
    state.SetIterationTime(full.seconds);
    perObject += (full.seconds - empty.seconds) / objects;
    peakKb += full.peakKb;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["per_object"] = perObject / n;
  state.counters["peak_kb"] = peakKb / n;
}

void BM_Host_Run(benchmark::State& state) { Measure(state, &RunHost); }
void BM_Host_Parse(benchmark::State& state) { Measure(state, &RunParse); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("objects")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
  for (int objects : kSizes) b->Arg(objects);
}
BENCHMARK(BM_Host_Run)->Apply(Sizes);
BENCHMARK(BM_Host_Parse)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!WriteScenes()) {
    std::fprintf(stderr, "HostBench: cannot write the scenes in %s\n", SCENE_DIR);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
