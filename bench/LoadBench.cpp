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
#include "QORStandIn.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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
// output, a pipe.
double TimeOneLoad(const char* path, size_t registrations) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string self = "/proc/self/exe", mode(kChildMode), count = std::to_string(registrations);
  std::string library = path;
  char* argv[] = {self.data(), mode.data(), library.data(), count.data(), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  uint64_t took = 0;
  const bool read_ok = child > 0 && read(fds[0], &took, sizeof took) == sizeof took;
  close(fds[0]);
  int status = 0;
  const bool exited_ok = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                         WEXITSTATUS(status) == 0;
  return read_ok && exited_ok ? static_cast<double>(took) * 1e-9 : -1;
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
}

void BM_Load_Module(benchmark::State& state) { MeasureLoads(state, QOR_MODULE_PATH, 22); }
BENCHMARK(BM_Load_Module)->UseManualTime()->Iterations(kLoadsPerRepetition)
    ->Unit(benchmark::kMicrosecond);

void BM_Load_Empty(benchmark::State& state) { MeasureLoads(state, QOR_EMPTY_MODULE_PATH, 0); }
BENCHMARK(BM_Load_Empty)->UseManualTime()->Iterations(kLoadsPerRepetition)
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
