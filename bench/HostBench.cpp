// kevhost on large scenes, beside the fastest parse of the same file.
//
// The scenes are generated once per run and deleted after it: 100,000 and
// 1,000,000 annotation views (the larger about 350 MB), each with an
// extent, a plane and a placement, and one ComputeViewBox request for each.
// Every measurement is a fresh process, whose wall time from start to exit
// and peak resident memory kevbench_measure takes: kevhost's run, check,
// render and report with their output to /dev/null, its run --json piped
// into a reader that discards it, and the parse alone by simdjson's DOM
// parser (the baseline), by RapidJSON's SAX reader as kevhost reads scenes,
// and by the JSON library the host read scenes with before; render and
// report also on the same views framed, side by side on a sheet that holds
// them, where each view's frame is labelled too and most labels find room.
// Besides, each is run on a scene with nothing in it, so that the time per
// object leaves out what starting a process costs whatever its scene.
#include "ChildProcess.h"
#include "GeneratedScene.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {100000, 1000000};

std::string ScenePath(int objects, bool framed = false) {
  return std::string(SCENE_DIR) + (framed ? "/framed-" : "/objects-") + std::to_string(objects) +
         ".json";
}

bool WriteScenes() {
  mkdir(SCENE_DIR, 0755);
  if (!kevbench::WriteGeneratedScene(ScenePath(0), 0)) return false;
  for (int objects : kSizes)
    for (bool framed : {false, true})
      if (!kevbench::WriteGeneratedScene(ScenePath(objects, framed), objects, framed)) return false;
  return true;
}

void DeleteScenes() {
  std::remove(ScenePath(0).c_str());
  for (int objects : kSizes)
    for (bool framed : {false, true}) std::remove(ScenePath(objects, framed).c_str());
}

struct ProcessCost {
  double seconds = -1;  // negative: the process failed
  double peakKb = 0;
};

// How a program is run: its command line before the scene's path, whether
// its output goes into a pipe that is read, rather than to /dev/null, and
// whether the scene's views are framed.
struct Program {
  std::vector<std::string> arguments;
  bool piped = false;
  bool framed = false;
};

// Runs the program on the scene under kevbench_measure, and answers what it cost.
ProcessCost Run(const Program& program, int objects) {
  std::vector<std::string> command = {MEASURE_PATH};
  if (program.piped) command.push_back("--pipe");
  command.insert(command.end(), program.arguments.begin(), program.arguments.end());
  command.push_back(ScenePath(objects, program.framed && objects));
  std::string output;
  double seconds = 0, peakKb = 0;
  if (!kevbench::RunChild(command, output) ||
      std::sscanf(output.c_str(), "%lf %lf", &seconds, &peakKb) != 2)
    return {};
  return {seconds, peakKb};
}

// Each iteration runs the scene and the empty one; the time is the scene's,
// the time per object what it takes beyond the empty one.
void Measure(benchmark::State& state, const Program& program) {
  const int objects = static_cast<int>(state.range(0));
  double perObject = 0, peakKb = 0;
  for (auto _ : state) {
    const ProcessCost empty = Run(program, 0);
    const ProcessCost full = Run(program, objects);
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

void BM_Host_Run(benchmark::State& state) { Measure(state, {{KEVHOST_PATH, "run"}}); }
void BM_Host_RunJsonPiped(benchmark::State& state) {
  Measure(state, {{KEVHOST_PATH, "run", "--json"}, true});
}
void BM_Host_Check(benchmark::State& state) { Measure(state, {{KEVHOST_PATH, "check"}}); }
void BM_Host_Render(benchmark::State& state) {
  Measure(state, {{KEVHOST_PATH, "render", "-o", "-"}});
}
void BM_Host_Report(benchmark::State& state) {
  Measure(state, {{KEVHOST_PATH, "report", "-o", "-"}});
}
void BM_Host_RenderFramed(benchmark::State& state) {
  Measure(state, {{KEVHOST_PATH, "render", "-o", "-"}, false, true});
}
void BM_Host_ReportFramed(benchmark::State& state) {
  Measure(state, {{KEVHOST_PATH, "report", "-o", "-"}, false, true});
}
void BM_Host_Parse(benchmark::State& state) { Measure(state, {{PARSE_PATH}}); }
void BM_Host_ParseSax(benchmark::State& state) { Measure(state, {{PARSE_SAX_PATH}}); }
void BM_Host_ParseNlohmann(benchmark::State& state) { Measure(state, {{PARSE_NLOHMANN_PATH}}); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("objects")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
  for (int objects : kSizes) b->Arg(objects);
}
BENCHMARK(BM_Host_Run)->Apply(Sizes);
BENCHMARK(BM_Host_RunJsonPiped)->Apply(Sizes);
BENCHMARK(BM_Host_Check)->Apply(Sizes);
BENCHMARK(BM_Host_Render)->Apply(Sizes);
BENCHMARK(BM_Host_Report)->Apply(Sizes);
BENCHMARK(BM_Host_RenderFramed)->Apply(Sizes);
BENCHMARK(BM_Host_ReportFramed)->Apply(Sizes);
BENCHMARK(BM_Host_Parse)->Apply(Sizes);
BENCHMARK(BM_Host_ParseSax)->Apply(Sizes);
BENCHMARK(BM_Host_ParseNlohmann)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!WriteScenes()) {
    std::fprintf(stderr, "HostBench: cannot write the scenes in %s\n", SCENE_DIR);
    DeleteScenes();
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DeleteScenes();
  return 0;
}
