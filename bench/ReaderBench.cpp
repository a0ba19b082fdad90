// The scene reader alone, in process, on the text of the host benchmark's
// scene of 1,000,000 views (about 350 MB, generated once and held in
// memory): read in order by one thread, and in parts by up to four, as
// kevhost reads a scene file. The time is the reading's wall time; letting
// the values go is left out.
#include "GeneratedScene.h"
#include "SceneReader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int kObjects = 1000000;

// The scene's text, or empty when it could not be made.
const std::string& SceneText() {
  static const std::string text = [] {
    std::filesystem::create_directories(SCENE_DIR);
    const std::string path =
        std::string(SCENE_DIR) + "/reader-" + std::to_string(kObjects) + ".json";
    if (!kevbench::WriteGeneratedScene(path, kObjects)) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return read;
  }();
  return text;
}

void BM_Reader(benchmark::State& state) {
  const std::string& text = SceneText();
  const unsigned threads = static_cast<unsigned>(state.range(0));
  kevhost::ReadingOptions options;
  options.threads = threads;
  if (threads == 1) options.partedFrom = std::numeric_limits<size_t>::max();
  for (auto _ : state) {
    auto strings = std::make_unique<kevhost::SceneStrings>();
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<kevhost::SceneTape> tape = kevhost::ReadValues(text, *strings, options).tape;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!tape) {
      state.SkipWithError("the scene was refused");
      return;
    }
    benchmark::DoNotOptimize(tape->Size());
  }
}
BENCHMARK(BM_Reader)->ArgName("threads")->Arg(1)->Arg(4)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
