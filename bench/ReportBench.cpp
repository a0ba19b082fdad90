// The cost of one assertion report in each stage, and the heap allocations
// it makes.
//
// The stand-in's log capture keeps every line in memory, which allocates;
// the module's own report must not. The module-only runs hand the platform's
// logs to a sink that keeps nothing, so that every allocation counted there
// is the module's. In development stage the report is also printed: while
// the reports run, standard output goes to /dev/null.
#include "AllocationCounter.h"
#include "QORStandIn.h"
#include "ReportAssertion.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace {

constexpr int kCountedCalls = 1000;
// The stand-in's capture is cleared this often, so that a long run does not
// keep millions of lines; clearing is part of what the capture costs.
constexpr int kCaptureClearEvery = 1024;

void DiscardLog(QORStandIn::LogKind, const char* message) { benchmark::DoNotOptimize(message); }

void Report() {
  ReportAssertion("ON POINTER ", "NULL handler",
                  "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsContextSpecific", 42);
}

void ReportWithCapture() {
  static int reports = 0;
  Report();
  if (++reports % kCaptureClearEvery == 0) QORStandIn::ClearLogs();
}

// Sends standard output to /dev/null while it lives. The benchmark library
// prints its results after the benchmark's function returns, so they still
// reach the real standard output.
class StdoutToNull {
 public:
  StdoutToNull() {
    std::fflush(stdout);
    _saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (_saved >= 0 && null >= 0) dup2(null, STDOUT_FILENO);
    if (null >= 0) close(null);
  }
  ~StdoutToNull() {
    std::fflush(stdout);  // what the reports left in the buffer goes to /dev/null too
    if (_saved < 0) return;
    dup2(_saved, STDOUT_FILENO);
    close(_saved);
  }
  StdoutToNull(const StdoutToNull&) = delete;
  StdoutToNull& operator=(const StdoutToNull&) = delete;

 private:
  int _saved = -1;
};

// arg 0: error log (production stage); 1: development stage.
// A sink in place of the capture measures the module alone.
template <bool kModuleOnly>
void BM_Report(benchmark::State& state) {
  StdoutToNull quiet;
  QORStandIn::ResetWorld();
  QORStandIn::SetDevelopmentStage(state.range(0) != 0);
  if (kModuleOnly) QORStandIn::SetLogSink(&DiscardLog);
  auto report = kModuleOnly ? &Report : &ReportWithCapture;
  report();  // the first print sets up standard output's buffer
  for (auto _ : state) report();
  state.counters["allocs"] = kevbench::AllocationsPerCall(kCountedCalls, report);
  QORStandIn::ResetWorld();
}
BENCHMARK(BM_Report<true>)->Name("BM_Report_Module")->ArgName("development")->Arg(0)->Arg(1);
BENCHMARK(BM_Report<false>)->Name("BM_Report_WithCapture")->ArgName("development")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
