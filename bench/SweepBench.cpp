// kevhost sweep on generated scenes of 30, 300 and 3,000 requests (one
// annotation view and one ComputeViewBox for each), a fresh process each
// time: its wall time from start to exit, and the time per run, the runs
// counted from the first line of its table. Each scene is swept with one
// child at a time (-j 1); the largest also with N at once, N the smaller of
// 8 and the cores, so that run.sh can set the speed-up beside N.
#include "ChildProcess.h"
#include "GeneratedScene.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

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

void BM_Sweep(benchmark::State& state) {
  const int requests = static_cast<int>(state.range(0));
  const std::string jobs = std::to_string(state.range(1));
  double perRun = 0;
  for (auto _ : state) {
    std::string table;
    const auto start = std::chrono::steady_clock::now();
    const bool ran =
        kevbench::RunChild({KEVHOST_PATH, "sweep", ScenePath(requests), "-j", jobs}, table);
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
  auto* sweep = benchmark::RegisterBenchmark("BM_Sweep", BM_Sweep);
  sweep->ArgNames({"requests", "jobs"})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
  for (int requests : kSizes) sweep->Args({requests, 1});
  sweep->Args({kSizes[2], ParallelJobs()});
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
