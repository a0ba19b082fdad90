#!/usr/bin/env bash
# Builds the benchmarks (preset "bench"), runs each program with what it
# measures and its floor interleaved at random over repetitions, and prints
# the ratios of the medians with their goals.
#
#   bench/run.sh              REPETITIONS (default 12), MIN_TIME (seconds per
#                             repetition, default 0.2) and JOBS (default 3)
#                             may be set in the environment.
# The full results stay in build/bench/results/ (one CSV per program).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-12}
min_time=${MIN_TIME:-0.2}
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}" >/dev/null

bin=build/bench/bench
results=build/bench/results
mkdir -p "$results"
programs=(RequestBench ViewBoxBench ReportBench LoadBench)
for program in "${programs[@]}"; do
  echo "running $program ..." >&2
  if ! "$bin/$program" --benchmark_repetitions="$repetitions" \
      --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
      --benchmark_min_time="$min_time" \
      --benchmark_out="$results/$program.csv" --benchmark_out_format=csv \
      >"$results/$program.log" 2>&1; then
    cat "$results/$program.log" >&2
    exit 1
  fi
done

for program in "${programs[@]}"; do cat "$results/$program.csv"; done | awk -F, -v reps="$repetitions" '
  function unquote(s) { gsub(/"/, "", s); return s }
  function ns(value, unit) {
    return value * (unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1)
  }
  function has(name) { return name in time }
  function verdict(ok) { return ok ? "met" : "NOT MET" }
  function row(what, value, goal, ok) {
    printf "  %-52s %10s   goal %-10s %s\n", what, value, goal, verdict(ok)
  }
  # Time of a median in the most readable unit.
  function show(t) {
    if (t >= 1e6) return sprintf("%.2f ms", t / 1e6)
    if (t >= 1e3) return sprintf("%.2f us", t / 1e3)
    return sprintf("%.1f ns", t)
  }
  /^name,/ {
    for (i = 1; i <= NF; i++) column[unquote($i)] = i
    next
  }
  /^"BM_/ {
    name = unquote($1)
    if (name !~ /_median$/) next
    sub(/_median$/, "", name)
    sub(/\/iterations:[0-9]+\/manual_time$/, "", name)
    time[name] = ns($(column["real_time"]), $(column["time_unit"]))
    if ("allocs" in column && $(column["allocs"]) != "") allocs[name] = $(column["allocs"]) + 0
  }
  # A request that makes `extensions` extensions allocates exactly that many times.
  function request(label, name, extensions) {
    if (!has(name) || !has("BM_Request_Floor")) {
      printf "  %-52s not measured\n", label
      return
    }
    ratio = time[name] / time["BM_Request_Floor"]
    row(label " / floor", sprintf("%.2fx", ratio), "<= 2x", ratio <= 2)
    row(sprintf("  heap allocations per request (%d extension%s)", extensions,
                extensions > 1 ? "s" : ""),
        sprintf("%.2f", allocs[name]), "= " extensions, allocs[name] == extensions)
  }
  END {
    printf "Medians of %d interleaved repetitions on this machine.\n\n", reps

    print "1. A request through the dictionary, beside its floor"
    if (has("BM_Request_Floor"))
      printf "  %-52s %10s\n", "floor: allocate, one virtual call, free", show(time["BM_Request_Floor"])
    if (has("BM_Request_ContextSpecific"))
      printf "  %-52s %10s\n", "QORIDbsContextSpecific::GetSheet",
             show(time["BM_Request_ContextSpecific"])
    if (has("BM_Request_ViewsOfComponent"))
      printf "  %-52s %10s\n", "QORIDbsViewsOfComponent::GetAdditionalViews",
             show(time["BM_Request_ViewsOfComponent"])
    request("QORIDbsContextSpecific::GetSheet", "BM_Request_ContextSpecific", 1)
    request("QORIDbsViewsOfComponent::GetAdditionalViews", "BM_Request_ViewsOfComponent", 2)

    print "\n2. ComputeViewBox of an extraction view, beside a loop over plain arrays"
    measured = 0
    for (n = 10; n <= 100000; n *= 10) {
      module = "BM_ViewBox_Module/views:" n
      loop = "BM_ViewBox_Loop/views:" n
      if (!has(module) || !has(loop) || n == 100) continue
      measured = 1
      perView[n] = time[module] / n
      ratio = time[module] / time[loop]
      row(sprintf("%6d views: %s per view, loop %s", n, show(perView[n]), show(time[loop] / n)),
          sprintf("%.2fx", ratio), "<= 1.5x", ratio <= 1.5)
    }
    if (!measured) printf "  %-52s not measured\n", "the extraction view box"
    if ((1000 in perView) && (100000 in perView)) {
      growth = perView[100000] / perView[1000]
      row("per view at 100,000 / per view at 1,000", sprintf("%.2fx", growth), "<= 1.25x",
          growth <= 1.25)
    }

    print "\n3. ReportAssertion: heap allocations per report"
    split("0 1", stages, " ")
    for (i = 1; i <= 2; i++) {
      stage = stages[i] ? "development stage" : "error log"
      module = "BM_Report_Module/development:" stages[i]
      capture = "BM_Report_WithCapture/development:" stages[i]
      if (!has(module)) { printf "  %-52s not measured\n", stage; continue }
      row(sprintf("%s, the module alone (%s)", stage, show(time[module])),
          sprintf("%.2f", allocs[module]), "= 0", allocs[module] == 0)
      if (has(capture))
        printf "  %-52s %10s   (the stand-in keeps each line)\n",
               sprintf("%s, with the capture (%s)", stage, show(time[capture])),
               sprintf("%.2f", allocs[capture])
    }

    print "\n4. Loading the module, beside loading an empty library (fresh process each)"
    if (has("BM_Load_Module") && has("BM_Load_Empty"))
      printf "  %-52s %10s   no goal set\n",
             sprintf("module %s, empty library %s", show(time["BM_Load_Module"]),
                     show(time["BM_Load_Empty"])),
             sprintf("%.2fx", time["BM_Load_Module"] / time["BM_Load_Empty"])
    else
      printf "  %-52s not measured\n", "the load"
  }'
