// kevhost sweep on generated scenes of 30, 300 and 3,000 requests (one
// annotation view and one ComputeViewBox for each), a fresh process each
// time: its wall time from start to exit, and the time per run, the runs
// counted from the first line of its table. Each scene is swept with one
// child at a time (-j 1); the largest also with N at once, N the smaller of
// 8 and the cores, so that run.sh can set the speed-up beside N. The same
// on the default scene with its requests repeated to 30, 300 and 1,500
// (BM_SweepDefault): requests that open links, name views and set values,
// leaving effects behind, on the same few objects however many they are.
#include "ChildProcess.h"
#include "GeneratedScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {30, 300, 3000};

std::string ScenePath(int requests) {
  return std::string(SCENE_DIR) + "/requests-" + std::to_string(requests) + ".json";
}

int ParallelJobs() { return static_cast<int>(std::clamp(sysconf(_SC_NPROCESSORS_ONLN), 1L, 8L)); }

// The runs that the table's first line gives: "sweep of S: R requests, C platform calls, N runs in
// T s".
long RunsOf(const std::string& table) {
  long requests = 0, calls = 0, runs = 0;
  const size_t colon = table.find(": ");
  if (colon == std::string::npos ||
      std::sscanf(table.c_str() + colon, ": %ld requests, %ld platform calls, %ld runs", &requests,
                  &calls, &runs) != 3)
    return -1;
  return runs;
}

// Times the sweep that `command` makes, and its time per run.
void TimeSweep(benchmark::State& state, const std::vector<std::string>& command) {
  double perRun = 0;
  for (auto _ : state) {
    std::string table;
    const auto start = std::chrono::steady_clock::now();
    const bool ran = kevbench::RunChild(command, table);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long runs = RunsOf(table);
    if (!ran || runs <= 0) {
      state.SkipWithError("the sweep failed");
      return;
    }
    state.SetIterationTime(seconds);
    perRun += seconds / static_cast<double>(runs);
    state.counters["runs"] = static_cast<double>(runs);
  }
  state.counters["per_run"] = perRun / static_cast<double>(state.iterations());
}

void BM_Sweep(benchmark::State& state) {
  const int requests = static_cast<int>(state.range(0));
  TimeSweep(state,
            {KEVHOST_PATH, "sweep", ScenePath(requests), "-j", std::to_string(state.range(1))});
}

// The sweep whose workers are started anew rather than forked, -j 1: the
// Windows build's (kevhost.exe under Wine, from build/windows, where there
// is one: system 1) and on this system (KEVHOST_SWEEP_WORKERS=started: 0).
// Its worker's starts are paid once a pass over the scene, so its cost per
// run should fall, not grow, with the scene.
void BM_SweepStarted(benchmark::State& state) {
  const std::string scene = ScenePath(static_cast<int>(state.range(0)));
  if (state.range(1) == 1)
    return TimeSweep(state, {WINE_PATH, KEVHOST_WINDOWS_PATH, "sweep", scene, "-j", "1"});
  setenv("KEVHOST_SWEEP_WORKERS", "started", 1);
  TimeSweep(state, {KEVHOST_PATH, "sweep", scene, "-j", "1"});
  unsetenv("KEVHOST_SWEEP_WORKERS");
}

bool WindowsBuildThere() {
  return access(WINE_PATH, X_OK) == 0 && access(KEVHOST_WINDOWS_PATH, R_OK) == 0;
}

constexpr int kDefaultSizes[] = {30, 300, 1500};

std::string DefaultScenePath(int requests) {
  return std::string(SCENE_DIR) + "/default-" + std::to_string(requests) + ".json";
}

// The default scene with its requests repeated, in order, to `requests`;
// false when it could not be read or written.
bool WriteRepeatedDefaultScene(const std::string& path, int requests) {
  std::ifstream in(DEFAULT_SCENE_PATH);
  nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in, nullptr, false);
  if (scene.is_discarded() || !scene.contains("requests") || scene["requests"].empty())
    return false;
  const nlohmann::ordered_json once = scene["requests"];
  nlohmann::ordered_json& repeated = scene["requests"] = nlohmann::ordered_json::array();
  for (int i = 0; i < requests; ++i) repeated.push_back(once[static_cast<size_t>(i) % once.size()]);
  std::ofstream out(path, std::ios::binary);
  out << scene.dump() << '\n';
  return static_cast<bool>(out.flush());
}

void BM_SweepDefault(benchmark::State& state) {
  TimeSweep(state, {KEVHOST_PATH, "sweep", DefaultScenePath(static_cast<int>(state.range(0))), "-j",
                    std::to_string(state.range(1))});
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  mkdir(SCENE_DIR, 0755);
  for (int requests : kSizes)
    if (!kevbench::WriteGeneratedScene(ScenePath(requests), requests)) {
      std::fprintf(stderr, "SweepBench: cannot write the scenes in %s\n", SCENE_DIR);
      return 1;
    }
  for (int requests : kDefaultSizes)
    if (!WriteRepeatedDefaultScene(DefaultScenePath(requests), requests)) {
      std::fprintf(stderr, "SweepBench: cannot make the default scene's repeats from %s in %s\n",
                   DEFAULT_SCENE_PATH, SCENE_DIR);
      return 1;
    }
  auto* sweep = benchmark::RegisterBenchmark("BM_Sweep", BM_Sweep);
  sweep->ArgNames({"requests", "jobs"})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
  for (int requests : kSizes) sweep->Args({requests, 1});
  sweep->Args({kSizes[2], ParallelJobs()});
  auto* started = benchmark::RegisterBenchmark("BM_SweepStarted", BM_SweepStarted);
  started->ArgNames({"requests", "windows"})
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  for (int windows = 0; windows <= (WindowsBuildThere() ? 1 : 0); ++windows)
    for (int requests : {kSizes[0], kSizes[2]}) started->Args({requests, windows});
  auto* sweepDefault = benchmark::RegisterBenchmark("BM_SweepDefault", BM_SweepDefault);
  sweepDefault->ArgNames({"requests", "jobs"})
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  for (int requests : kDefaultSizes) sweepDefault->Args({requests, 1});
  sweepDefault->Args({kDefaultSizes[2], ParallelJobs()});
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
