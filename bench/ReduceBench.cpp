// kevhost reduce on generated scenes of 1,000, 10,000 and 100,000 views
// (one ComputeViewBox each) holding one culprit pair: the user's test is a
// grep for two of the views' ids, a third and two thirds of the way in, so
// that the scene reached is those two views. A fresh process each time: its
// wall time from start to exit, and the tries, read from the line that sums
// the reduction up, which grow about as the logarithm of the size.
#include "ChildProcess.h"
#include "GeneratedScene.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

std::string ScenePath(int objects) {
  return std::string(SCENE_DIR) + "/reduce-" + std::to_string(objects) + ".json";
}

// The test: both culprits' ids in the candidate.
std::string Condition(int objects) {
  const auto id = [](int i) { return "'\"view-" + std::to_string(i) + "\"'"; };
  return "command grep -q " + id(objects / 3) + " {} && grep -q " + id(2 * objects / 3) + " {}";
}

// The tries of "SCENE: reduced from N elements (...) to M (...) in T tries, S s".
long TriesOf(const std::string& told) {
  const size_t in = told.find(") in ");
  long tries = -1;
  if (in == std::string::npos || std::sscanf(told.c_str() + in, ") in %ld tries", &tries) != 1)
    return -1;
  return tries;
}

void BM_Reduce(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::string told;
    const auto start = std::chrono::steady_clock::now();
    // What it says on standard error is read; the scene goes nowhere.
    const bool ran = kevbench::RunChild(
        {"/bin/sh", "-c", "exec \"$0\" reduce \"$1\" --until \"$2\" -o /dev/null 2>&1",
         KEVHOST_PATH, ScenePath(objects), Condition(objects)},
        told);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long tries = TriesOf(told);
    if (!ran || tries <= 0) {
      state.SkipWithError(("the reduction failed: " + told).c_str());
      return;
    }
    state.SetIterationTime(seconds);
    state.counters["tries"] = static_cast<double>(tries);
    state.counters["per_try"] = seconds / static_cast<double>(tries);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  mkdir(SCENE_DIR, 0755);
  for (int objects : kSizes)
    if (!kevbench::WriteGeneratedScene(ScenePath(objects), objects)) {
      std::fprintf(stderr, "ReduceBench: cannot write the scenes in %s\n", SCENE_DIR);
      return 1;
    }
  auto* reduce = benchmark::RegisterBenchmark("BM_Reduce", BM_Reduce);
  reduce->ArgNames({"objects"})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
  for (int objects : kSizes) reduce->Args({objects});
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
