#!/usr/bin/env bash
# Builds the benchmarks (preset "bench"), runs each program with what it
# measures and what that is compared with interleaved at random over
# repetitions, and prints the figures and ratios of the medians with their
# goals (the table below).
#
#   bench/run.sh              REPETITIONS (default 12), MIN_TIME (seconds per
#                             repetition, default 0.2), HOST_REPETITIONS (the
#                             host's scenes and sweeps, one process each,
#                             default 5) and JOBS (default 3) may be set in
#                             the environment.
#   bench/run.sh --short      one repetition of each benchmark, as briefly as
#                             it runs: shows that every benchmark still runs
#                             and gives each figure of the table (it fails on
#                             one not measured), and judges no goal.
# The full results stay in build/bench/results/ (one CSV per program).
set -euo pipefail
cd "$(dirname "$0")/.."

short=false
case "${1:-}" in
  --short) short=true ;;
  "") ;;
  *) echo "usage: bench/run.sh [--short]" >&2; exit 2 ;;
esac
if $short; then
  repetitions=1 min_time=0.01 host_repetitions=1
else
  repetitions=${REPETITIONS:-12}
  min_time=${MIN_TIME:-0.2}
  host_repetitions=${HOST_REPETITIONS:-5}
fi

# What is printed, in order. A line "# TEXT" is a heading; every other line
# is one figure:
#   STAT      time: the median time; instructions, d1_misses: callgrind's
#             count per call (or per view); else a counter of the program
#   MEASURED  PROGRAM:BENCHMARK
#   BESIDE    PROGRAM:BENCHMARK that it is divided by, or - for the figure itself
#   GOAL      <=X, >=X or =X, or - for a figure shown as information
#   LABEL     the rest of the line
figures='
# 1. A request: the interface through the dictionary, one small operation, the release
time  RequestBench:BM_Request_Floor               -                                  -      floor: allocate, one virtual call, free
time  RequestBench:BM_Request_Reference           -                                  -      reference model: the same request
time  RequestBench:BM_Request_ContextSpecific     -                                  -      QORIDbsContextSpecific::GetSheet, stand-in without checks
time  RequestBenchChecked:BM_Request_ContextSpecific -                               -      the same on the stand-in with its checks
time  RequestBench:BM_Request_Reference           RequestBench:BM_Request_Floor      <=3    reference model / floor
time  RequestBench:BM_Request_ContextSpecific     RequestBench:BM_Request_Reference  <=1.25 request / reference model
allocs RequestBench:BM_Request_ContextSpecific    -                                  =1     heap allocations per request
time  RequestBenchChecked:BM_Request_ContextSpecific RequestBench:BM_Request_ContextSpecific - the checks: request with them / without
allocs RequestBenchChecked:BM_Request_ContextSpecific -                              -      heap allocations per request with the checks
time  RequestBench:BM_Request_ViewsOfComponent    RequestBench:BM_Request_Reference  -      QORIDbsViewsOfComponent (two extensions) / reference model
allocs RequestBench:BM_Request_ViewsOfComponent   -                                  =2     heap allocations per QORIDbsViewsOfComponent request
instructions RequestBench:BM_Request_Floor        -                                  -      in instructions (callgrind): the floor
instructions RequestBench:BM_Request_Reference    -                                  -      in instructions: the reference model
instructions RequestBench:BM_Request_ContextSpecific -                               -      in instructions: the request, stand-in without checks
instructions RequestBench:BM_Request_ContextSpecific RequestBench:BM_Request_Reference <=1.25 in instructions: request / reference model
instructions RequestBenchChecked:BM_Request_ContextSpecific RequestBench:BM_Request_ContextSpecific - in instructions: the checks, request with them / without
instructions RequestBench:BM_Request_ViewsOfComponent RequestBench:BM_Request_Reference - in instructions: QORIDbsViewsOfComponent / reference model
# 2. ComputeViewBox of an extraction view, per view, beside the reference model and a plain loop
per_view ViewBoxBench:BM_ViewBox_Reference/views:1000 -                              -      per-view floor: the reference model at 1,000 views
per_view ViewBoxBench:BM_ViewBox_Module/views:1000 -                                 -      the module at 1,000 views
per_view ViewBoxBench:BM_ViewBox_Loop/views:1000  -                                  -      the plain loop at 1,000 views
per_view ViewBoxBench:BM_ViewBox_Module/views:1000 ViewBoxBench:BM_ViewBox_Reference/views:1000 <=1.5 1,000 views: module / floor
per_view ViewBoxBench:BM_ViewBox_Module/views:10000 ViewBoxBench:BM_ViewBox_Reference/views:10000 <=1.5 10,000 views: module / floor
per_view ViewBoxBench:BM_ViewBox_Module/views:100000 ViewBoxBench:BM_ViewBox_Reference/views:100000 <=1.5 100,000 views: module / floor
per_view ViewBoxBench:BM_ViewBox_Module/views:100000 ViewBoxBench:BM_ViewBox_Module/views:1000 <=1.1 per view at 100,000 / at 1,000
allocs_per_view ViewBoxBench:BM_ViewBox_Module/views:100000 -                        <=3    heap allocations per view, 100,000 views (the contract: 2)
allocs_per_view ViewBoxBench:BM_ViewBox_Reference/views:100000 -                     -      the same, reference model
instructions ViewBoxBench:BM_ViewBox_Reference/views:1000 -                          -      in instructions (callgrind), per view: the reference model at 1,000 views
instructions ViewBoxBench:BM_ViewBox_Module/views:1000 -                             -      in instructions, per view: the module at 1,000 views
instructions ViewBoxBench:BM_ViewBox_Module/views:1000 ViewBoxBench:BM_ViewBox_Reference/views:1000 <=1.5 in instructions: 1,000 views, module / floor
instructions ViewBoxBench:BM_ViewBox_Module/views:10000 ViewBoxBench:BM_ViewBox_Reference/views:10000 <=1.5 in instructions: 10,000 views, module / floor
instructions ViewBoxBench:BM_ViewBox_Module/views:100000 ViewBoxBench:BM_ViewBox_Reference/views:100000 <=1.5 in instructions: 100,000 views, module / floor
d1_misses ViewBoxBench:BM_ViewBox_Module/views:100000 -                              -      first-level cache misses per view (as callgrind simulates the cache), module, 100,000 views
d1_misses ViewBoxBench:BM_ViewBox_Reference/views:100000 -                           -      the same, reference model
# 3. kevhost on generated scenes, one ComputeViewBox per object, beside the parse alone by simdjson DOM
time       HostBench:BM_Host_Parse/objects:100000       -                                            -      the parse alone, 100,000 objects
peak_kb    HostBench:BM_Host_Parse/objects:100000       -                                            -      the parse alone, 100,000 objects: peak memory
time       HostBench:BM_Host_Run/objects:100000         -                                            -      kevhost run, 100,000 objects
time       HostBench:BM_Host_Check/objects:100000       -                                            -      kevhost check, 100,000 objects
time       HostBench:BM_Host_Render/objects:100000      -                                            -      kevhost render, 100,000 objects
time       HostBench:BM_Host_Report/objects:100000      -                                            -      kevhost report, 100,000 objects
time       HostBench:BM_Host_RenderFramed/objects:100000 -                                           -      kevhost render, 100,000 framed objects
time       HostBench:BM_Host_ReportFramed/objects:100000 -                                           -      kevhost report, 100,000 framed objects
time       HostBench:BM_Host_Run/objects:100000         HostBench:BM_Host_Parse/objects:100000       <=2.5  100,000 objects: time, run / parse
peak_kb    HostBench:BM_Host_Run/objects:100000         HostBench:BM_Host_Parse/objects:100000       <=1.0  100,000 objects: peak memory, run / parse
time       HostBench:BM_Host_Check/objects:100000       HostBench:BM_Host_Parse/objects:100000       <=1.5  100,000 objects: time, check / parse
time       HostBench:BM_Host_RunJsonPiped/objects:100000 HostBench:BM_Host_Parse/objects:100000       <=3    100,000 objects: time, run --json into a pipe / parse
time       HostBench:BM_Host_ParseSax/objects:100000    HostBench:BM_Host_Parse/objects:100000       -      100,000 objects: time, RapidJSON SAX parse / parse
peak_kb    HostBench:BM_Host_ParseSax/objects:100000    HostBench:BM_Host_Parse/objects:100000       -      100,000 objects: peak memory, RapidJSON SAX parse / parse
time       HostBench:BM_Host_ParseNlohmann/objects:100000 HostBench:BM_Host_Parse/objects:100000       -      100,000 objects: time, nlohmann-json document / parse
time       HostBench:BM_Host_Parse/objects:1000000      -                                            -      the parse alone, 1,000,000 objects
peak_kb    HostBench:BM_Host_Parse/objects:1000000      -                                            -      the parse alone, 1,000,000 objects: peak memory
time       HostBench:BM_Host_Run/objects:1000000        -                                            -      kevhost run, 1,000,000 objects
time       HostBench:BM_Host_Check/objects:1000000      -                                            -      kevhost check, 1,000,000 objects
time       HostBench:BM_Host_Render/objects:1000000     -                                            -      kevhost render, 1,000,000 objects
time       HostBench:BM_Host_Report/objects:1000000     -                                            -      kevhost report, 1,000,000 objects
time       HostBench:BM_Host_RenderFramed/objects:1000000 -                                          -      kevhost render, 1,000,000 framed objects
time       HostBench:BM_Host_ReportFramed/objects:1000000 -                                          -      kevhost report, 1,000,000 framed objects
time       HostBench:BM_Host_Run/objects:1000000        HostBench:BM_Host_Parse/objects:1000000      <=2.5  1,000,000 objects: time, run / parse
peak_kb    HostBench:BM_Host_Run/objects:1000000        HostBench:BM_Host_Parse/objects:1000000      <=1.0  1,000,000 objects: peak memory, run / parse
time       HostBench:BM_Host_Check/objects:1000000      HostBench:BM_Host_Parse/objects:1000000      <=1.5  1,000,000 objects: time, check / parse
time       HostBench:BM_Host_RunJsonPiped/objects:1000000 HostBench:BM_Host_Parse/objects:1000000      <=3    1,000,000 objects: time, run --json into a pipe / parse
time       HostBench:BM_Host_ParseSax/objects:1000000   HostBench:BM_Host_Parse/objects:1000000      -      1,000,000 objects: time, RapidJSON SAX parse / parse
peak_kb    HostBench:BM_Host_ParseSax/objects:1000000   HostBench:BM_Host_Parse/objects:1000000      -      1,000,000 objects: peak memory, RapidJSON SAX parse / parse
time       HostBench:BM_Host_ParseNlohmann/objects:1000000 HostBench:BM_Host_Parse/objects:1000000      -      1,000,000 objects: time, nlohmann-json document / parse
per_object HostBench:BM_Host_Run/objects:1000000        HostBench:BM_Host_Run/objects:100000         <=1.15 run: per object beyond an empty scene, 1,000,000 / 100,000
per_object HostBench:BM_Host_Check/objects:1000000      HostBench:BM_Host_Check/objects:100000       <=1.15 check: per object beyond an empty scene, 1,000,000 / 100,000
per_object HostBench:BM_Host_Render/objects:1000000     HostBench:BM_Host_Render/objects:100000      <=1.15 render: per object beyond an empty scene, 1,000,000 / 100,000
per_object HostBench:BM_Host_Report/objects:1000000     HostBench:BM_Host_Report/objects:100000      <=1.15 report: per object beyond an empty scene, 1,000,000 / 100,000
per_object HostBench:BM_Host_RenderFramed/objects:1000000 HostBench:BM_Host_RenderFramed/objects:100000 <=1.5  render, framed: per object beyond an empty scene, 1,000,000 / 100,000
per_object HostBench:BM_Host_ReportFramed/objects:1000000 HostBench:BM_Host_ReportFramed/objects:100000 <=1.5  report, framed: per object beyond an empty scene, 1,000,000 / 100,000
time       ReaderBench:BM_Reader/threads:1              -                                            -      the scene reader alone, in process, 1,000,000 objects: in order
time       ReaderBench:BM_Reader/threads:4              -                                            -      the same in parts, up to four threads
time       ReaderBench:BM_Reader/threads:1              ReaderBench:BM_Reader/threads:4              -      the scene reader: in order / in parts
# 4. ReportAssertion: heap allocations per report (the platform logs to a sink that keeps nothing)
allocs ReportBench:BM_Report_Module/development:0 -                                  =0     error log
allocs ReportBench:BM_Report_Module/development:1 -                                  =0     development stage
allocs ReportBench:BM_Report_WithCapture/development:0 -                             -      error log, with the capture of the stand-in, which keeps each line
# 5. Loading the module, beside loading an empty library (a fresh process each)
time  LoadBench:BM_Load_Module                    -                                  -      the module
time  LoadBench:BM_Load_Empty                     -                                  -      an empty library
time  LoadBench:BM_Load_Module                    LoadBench:BM_Load_Empty            -      module / empty library
relocations LoadBench:BM_Load_Module              -                                  -      dynamic relocations of the module
symbolic_relocations LoadBench:BM_Load_Module     -                                  -      of which name a symbol
relocations LoadBench:BM_Load_Empty               -                                  -      dynamic relocations of the empty library
# 6. kevhost sweep on generated scenes, one ComputeViewBox per object, a process each time
time  SweepBench:BM_Sweep/requests:30/jobs:1      -                                  -      kevhost sweep -j 1, 30 requests
time  SweepBench:BM_Sweep/requests:300/jobs:1     -                                  -      kevhost sweep -j 1, 300 requests
time  SweepBench:BM_Sweep/requests:3000/jobs:1    -                                  -      kevhost sweep -j 1, 3,000 requests
time  SweepBench:BM_Sweep/requests:3000/jobs:@JOBS@ -                                -      kevhost sweep -j @JOBS@, 3,000 requests
per_run SweepBench:BM_Sweep/requests:30/jobs:1    -                                  -      time per run, -j 1, 30 requests
per_run SweepBench:BM_Sweep/requests:3000/jobs:1  -                                  -      time per run, -j 1, 3,000 requests
per_run SweepBench:BM_Sweep/requests:3000/jobs:1  SweepBench:BM_Sweep/requests:30/jobs:1 <=1.5 time per run, -j 1, at 3,000 requests / at 30
time  SweepBench:BM_Sweep/requests:3000/jobs:1    SweepBench:BM_Sweep/requests:3000/jobs:@JOBS@ >=@SPEEDUP@ 3,000 requests: -j 1 / -j @JOBS@ (goal: 0.6 x @JOBS@)
# 6b. kevhost sweep on the default scene, its requests repeated (links opened, views named, effects left), a process each time
time  SweepBench:BM_SweepDefault/requests:30/jobs:1   -                                  -      kevhost sweep -j 1, 30 requests
time  SweepBench:BM_SweepDefault/requests:300/jobs:1  -                                  -      kevhost sweep -j 1, 300 requests
time  SweepBench:BM_SweepDefault/requests:1500/jobs:1 -                                  -      kevhost sweep -j 1, 1,500 requests
time  SweepBench:BM_SweepDefault/requests:1500/jobs:@JOBS@ -                             -      kevhost sweep -j @JOBS@, 1,500 requests
per_run SweepBench:BM_SweepDefault/requests:30/jobs:1 -                                  -      time per run, -j 1, 30 requests
per_run SweepBench:BM_SweepDefault/requests:300/jobs:1 -                                 -      time per run, -j 1, 300 requests
per_run SweepBench:BM_SweepDefault/requests:1500/jobs:1 -                                -      time per run, -j 1, 1,500 requests
per_run SweepBench:BM_SweepDefault/requests:1500/jobs:1 SweepBench:BM_SweepDefault/requests:30/jobs:1 <=1.5 time per run, -j 1, at 1,500 requests / at 30
time  SweepBench:BM_SweepDefault/requests:1500/jobs:1 SweepBench:BM_SweepDefault/requests:1500/jobs:@JOBS@ >=@SPEEDUP@ 1,500 requests: -j 1 / -j @JOBS@ (goal: 0.6 x @JOBS@)
# 7. kevhost reduce on generated scenes with one culprit pair (a grep for two ids), a process each time
time  ReduceBench:BM_Reduce/objects:1000          -                                  -      kevhost reduce, 1,000 objects and requests
time  ReduceBench:BM_Reduce/objects:10000         -                                  -      kevhost reduce, 10,000 objects and requests
time  ReduceBench:BM_Reduce/objects:100000        -                                  -      kevhost reduce, 100,000 objects and requests
tries ReduceBench:BM_Reduce/objects:1000          -                                  -      tries, 1,000 objects
tries ReduceBench:BM_Reduce/objects:10000         -                                  -      tries, 10,000 objects
tries ReduceBench:BM_Reduce/objects:100000        -                                  -      tries, 100,000 objects
tries ReduceBench:BM_Reduce/objects:100000        ReduceBench:BM_Reduce/objects:1000 <=2  tries, 100,000 objects / 1,000 (a hundred times the size)
'
# The sweep with workers started anew, -j 1: here, and the Windows build's
# under Wine where build/windows holds one (SweepBench measures it then).
figures+='
# 6c. kevhost sweep with workers started anew, -j 1, on generated scenes: here, and the Windows build under Wine
per_run SweepBench:BM_SweepStarted/requests:30/windows:0 -                            -      workers started anew: time per run, 30 requests
per_run SweepBench:BM_SweepStarted/requests:3000/windows:0 -                          -      workers started anew: time per run, 3,000 requests
'
if [ -f build/windows/bin/kevhost.exe ] && command -v wine >/dev/null; then
  figures+='
per_run SweepBench:BM_SweepStarted/requests:30/windows:1 -                            -      Windows build under Wine: time per run, 30 requests
per_run SweepBench:BM_SweepStarted/requests:3000/windows:1 -                          -      Windows build under Wine: time per run, 3,000 requests
per_run SweepBench:BM_SweepStarted/requests:3000/windows:1 SweepBench:BM_SweepStarted/requests:30/windows:1 <=1.5 Windows build: time per run at 3,000 requests / at 30
'
fi
# The sweep's parallel runs: N = the smaller of 8 and the cores, as SweepBench takes it
# (the processors online, whatever this process may run on).
sweep_jobs=$(getconf _NPROCESSORS_ONLN)
[ "$sweep_jobs" -gt 8 ] && sweep_jobs=8
figures=${figures//@JOBS@/$sweep_jobs}
figures=${figures//@SPEEDUP@/$(awk -v n="$sweep_jobs" 'BEGIN { print 0.6 * n }')}

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}" >/dev/null

bin=build/bench/bin
results=build/bench/results
mkdir -p "$results"
programs=(RequestBench RequestBenchChecked ViewBoxBench ReportBench LoadBench HostBench ReaderBench SweepBench ReduceBench)
for program in "${programs[@]}"; do
  echo "running $program ..." >&2
  reps=$repetitions
  case $program in HostBench | SweepBench | ReduceBench) reps=$host_repetitions ;; esac
  if ! "$bin/$program" --benchmark_repetitions="$reps" \
      --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
      --benchmark_min_time="$min_time" \
      --benchmark_out="$results/$program.csv" --benchmark_out_format=csv \
      >"$results/$program.log" 2>&1; then
    cat "$results/$program.log" >&2
    exit 1
  fi
done

# The medians, one line each: PROGRAM:BENCHMARK STAT VALUE, times in
# nanoseconds; the benchmark's name without its repetition suffixes (of one
# repetition, its own figures, for which no aggregate is made). The
# time is the CPU time of the benchmark's thread, which other processes on a
# shared machine disturb less than the wall clock, except where a benchmark
# times child processes itself (manual time): their wall time.
medians() {
  for program in "${programs[@]}"; do
    awk -F, -v program="$program" '
      function unquote(s) { gsub(/"/, "", s); return s }
      /^name,/ { for (i = 1; i <= NF; i++) column[i] = unquote($i); next }
      /^"/ {
        name = unquote($1)
        if (name ~ /_(mean|stddev|cv)$/) next
        sub(/_median$/, "", name)
        time = name ~ /\/manual_time/ ? $3 : $4
        gsub(/\/(iterations:[0-9]+|manual_time)/, "", name)
        unit = unquote($5)
        scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1
        print program ":" name, "time", time * scale
        for (i = 11; i <= NF; i++) if ($i != "") print program ":" name, column[i], $i
      }' "$results/$program.csv"
  done
}
# Instructions, and first-level cache misses, per request or per view, as
# callgrind counts them: the same on a busy machine as on a quiet one, where
# the time is not (and this machine's hardware counters may be out of reach).
# One line each, PROGRAM:BENCHMARK STAT VALUE, from the calls of the function
# that the benchmark times (its name up to the parenthesis or the template's
# bracket), made inside the benchmark, divided by PER.
instruction_counts() {
  if ! command -v valgrind >/dev/null; then
    echo "valgrind not found: no instruction counts" >&2
    return 0
  fi
  local program benchmark function per out
  while read -r program benchmark function per; do
    echo "counting the instructions of $program:$benchmark ..." >&2
    out=$results/$program.${benchmark//[\/:]/_}.callgrind
    valgrind --tool=callgrind --cache-sim=yes --callgrind-out-file="$out" \
      --toggle-collect="*::${benchmark%%/*}(benchmark::State&)" "$bin/$program" --benchmark_filter="^$benchmark\$" \
      --benchmark_min_time=0.01 >"$out.log" 2>&1 || { cat "$out.log" >&2; return 1; }
    # Each call's arc holds its count (calls=N) and, on the next line, its
    # inclusive cost: the positions, then the events in the order of "events:".
    awk -v key="$program:$benchmark" -v target="::$function" -v per="$per" '
      /^positions:/ { positions = NF - 1 }
      /^events:/ { for (i = 2; i <= NF; i++) column[$i] = i - 1 }
      /^c?fn=\(/ {
        id = $1; sub(/^c?fn=/, "", id); rest = $0; sub(/^[^ ]* ?/, "", rest)
        if (rest != "") name[id] = rest
        if ($0 ~ /^cfn=/) callee = id
        next
      }
      /^calls=/ && index(name[callee], target) && name[callee] !~ /\[clone/ {
        n = $1; sub(/^calls=/, "", n); calls += n
        getline
        p = positions ? positions : 1
        ir += $(p + column["Ir"]); d1 += $(p + column["D1mr"]) + $(p + column["D1mw"])
      }
      END {
        if (!calls) exit 1
        print key, "instructions", ir / calls / per
        print key, "d1_misses", d1 / calls / per
      }' "$out" || { echo "no calls of $function in $out" >&2; return 1; }
  done <<'EOF'
RequestBench BM_Request_Floor FloorRequest< 1
RequestBench BM_Request_Reference ReferenceRequest( 1
RequestBench BM_Request_ContextSpecific ContextSpecificRequest( 1
RequestBenchChecked BM_Request_ContextSpecific ContextSpecificRequest( 1
RequestBench BM_Request_ViewsOfComponent ViewsOfComponentRequest( 1
ViewBoxBench BM_ViewBox_Reference/views:1000 ReferenceBox( 1000
ViewBoxBench BM_ViewBox_Module/views:1000 ModuleBox( 1000
ViewBoxBench BM_ViewBox_Reference/views:10000 ReferenceBox( 10000
ViewBoxBench BM_ViewBox_Module/views:10000 ModuleBox( 10000
ViewBoxBench BM_ViewBox_Reference/views:100000 ReferenceBox( 100000
ViewBoxBench BM_ViewBox_Module/views:100000 ModuleBox( 100000
EOF
}

declare -A value
while read -r key stat number; do value["$key $stat"]=$number; done < <(medians; instruction_counts)

# A figure in the unit of its statistic.
show() {
  awk -v stat="$1" -v v="$2" 'BEGIN {
    if (stat == "per_view" || stat == "per_object" || stat == "per_run") { stat = "time"; v *= 1e9 }
    if (stat == "time") {
      if (v >= 1e6) printf "%.2f ms", v / 1e6
      else if (v >= 1e3) printf "%.2f us", v / 1e3
      else printf "%.1f ns", v
    } else if (stat == "peak_kb") printf "%.1f MB", v / 1024
    else if (stat ~ /relocations/) printf "%d", v
    else printf "%.2f", v
  }'
}

# "met" or "NOT MET": GOAL is <=X, >=X or =X.
verdict() {
  awk -v v="$1" -v goal="$2" 'BEGIN {
    limit = goal; sub(/^(<=|>=|=)/, "", limit)
    ok = goal ~ /^<=/ ? v <= limit + 0 : goal ~ /^>=/ ? v >= limit + 0 : v == limit + 0
    print ok ? "met" : "NOT MET"
  }'
}

if $short; then
  echo "Short run: one repetition of each benchmark. The goals are for a full run (bench/run.sh)"
  echo "on a quiet machine: they are shown, not judged."
else
  printf 'Medians of %d interleaved repetitions (%d for the host) on this machine.\n' \
    "$repetitions" "$host_repetitions"
fi
unmeasured=0
while read -r stat measured beside goal label; do
  [ -z "$stat" ] && continue
  if [ "$stat" = "#" ]; then
    printf '\n%s %s %s %s\n' "$measured" "$beside" "$goal" "$label"
    continue
  fi
  a=${value["$measured $stat"]:-}
  b=${value["$beside $stat"]:-}
  if [ -z "$a" ] || { [ "$beside" != - ] && [ -z "$b" ]; }; then
    printf '  %-66s %s\n' "$label" "not measured"
    unmeasured=$((unmeasured + 1))
    continue
  fi
  if [ "$beside" = - ]; then
    figure=$(show "$stat" "$a")
    number=$a
  else
    number=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')
    figure=$(awk -v r="$number" 'BEGIN { printf "%.2fx", r }')
  fi
  if [ "$goal" = - ]; then
    printf '  %-66s %11s\n' "$label" "$figure"
  elif $short; then
    printf '  %-66s %11s   goal %s\n' "$label" "$figure" "$goal"
  else
    printf '  %-66s %11s   goal %-7s %s\n' "$label" "$figure" "$goal" "$(verdict "$number" "$goal")"
  fi
done <<<"$figures"

if $short && ((unmeasured)); then
  echo "bench/run.sh --short: $unmeasured figures not measured" >&2
  exit 1
fi
