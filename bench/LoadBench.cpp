// The cost of loading the module as the platform does (dlopen, which runs
// its twenty-two registrations), beside loading a library with nothing in it.
//
// Each measurement is made in a fresh process: this program started again
// in its child mode, which has the platform loaded, as the platform's own
// process has, and loads the library once. The platform loads a module once,
// so the load worth measuring is a first load, with the module's meta
// objects and dictionary entries made anew. Unloading and loading again in
// one process would measure something else: the stand-in keeps the meta
// objects and dictionary entries of the first load (and their pointers into
// the unloaded library), so later loads would find them instead of making
// them and would only append more registrations. A forked child would pay
// for copying on write every page of the parent it touches, which a process
// loading its module does not. Only dlopen itself is timed, inside the
// child; starting it and its exit are not.
//
// Beside the time, each library's dynamic relocations are counted from its
// file: the loader applies every one of them, and those that name a symbol
// (the module's tables of virtual functions point into the platform's
// library) also look the symbol up.
#include "ChildProcess.h"
#include "QORStandIn.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <elf.h>
#include <time.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Measurements per repetition: each costs a process, so the count is fixed
// rather than left to the library, which would aim at its minimum time of
// measured dlopen alone.
constexpr int kLoadsPerRepetition = 200;
// argv[1] of the child mode; argv[2] the library, argv[3] the rows it must register.
constexpr std::string_view kChildMode = "--load-in-child";

uint64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
}

// In the child: loads the library, checks that it registered `registrations`
// rows, and writes the time dlopen took to `out`. Does not return.
[[noreturn]] void LoadInChild(const char* path, size_t registrations, int out) {
  const bool clean = QORStandIn::Registrations().empty();
  const uint64_t start = NowNs();
  void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  const uint64_t took = NowNs() - start;
  const bool ok = clean && handle && QORStandIn::Registrations().size() == registrations;
  const bool written = write(out, &took, sizeof took) == static_cast<ssize_t>(sizeof took);
  _exit(ok && written ? 0 : 1);
}

// The time one fresh process took to load the library, in seconds, or a
// negative value when the child failed. The child writes it to its standard
// output.
double TimeOneLoad(const char* path, size_t registrations) {
  std::string output;
  uint64_t took = 0;
  if (!kevbench::RunChild(
          {"/proc/self/exe", std::string(kChildMode), path, std::to_string(registrations)},
          output) ||
      output.size() != sizeof took)
    return -1;
  std::memcpy(&took, output.data(), sizeof took);
  return static_cast<double>(took) * 1e-9;
}

struct Relocations {
  double all = 0;
  double symbolic = 0;  // those that name a symbol
};

// The dynamic relocations of a 64-bit ELF library, from its section table;
// nothing when the file cannot be read as one.
Relocations CountRelocations(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Relocations count;
  Elf64_Ehdr header{};
  if (file.size() < sizeof header) return count;
  std::memcpy(&header, file.data(), sizeof header);
  for (int i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section{};
    const size_t at = header.e_shoff + static_cast<size_t>(i) * header.e_shentsize;
    if (at + sizeof section > file.size()) return {};
    std::memcpy(&section, file.data() + at, sizeof section);
    if (section.sh_type != SHT_RELA || section.sh_offset + section.sh_size > file.size()) continue;
    for (size_t r = 0; r + sizeof(Elf64_Rela) <= section.sh_size; r += sizeof(Elf64_Rela)) {
      Elf64_Rela rela{};
      std::memcpy(&rela, file.data() + section.sh_offset + r, sizeof rela);
      ++count.all;
      if (ELF64_R_SYM(rela.r_info) != 0) ++count.symbolic;
    }
  }
  return count;
}

void MeasureLoads(benchmark::State& state, const char* path, size_t registrations) {
  for (auto _ : state) {
    const double seconds = TimeOneLoad(path, registrations);
    if (seconds < 0) {
      state.SkipWithError("the child could not load the library, or registered other rows");
      break;
    }
    state.SetIterationTime(seconds);
  }
  const Relocations relocations = CountRelocations(path);
  state.counters["relocations"] = relocations.all;
  state.counters["symbolic_relocations"] = relocations.symbolic;
}

void BM_Load_Module(benchmark::State& state) { MeasureLoads(state, QOR_MODULE_PATH, 22); }
BENCHMARK(BM_Load_Module)
    ->UseManualTime()
    ->Iterations(kLoadsPerRepetition)
    ->Unit(benchmark::kMicrosecond);

void BM_Load_Empty(benchmark::State& state) { MeasureLoads(state, QOR_EMPTY_MODULE_PATH, 0); }
BENCHMARK(BM_Load_Empty)
    ->UseManualTime()
    ->Iterations(kLoadsPerRepetition)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && argv[1] == kChildMode)
    LoadInChild(argv[2], std::strtoul(argv[3], nullptr, 10), STDOUT_FILENO);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
