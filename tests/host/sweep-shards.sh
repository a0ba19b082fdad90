#!/usr/bin/env bash
# A sweep made in 3 shards (6, some empty, of a plan of 4 runs), each its
# own process, and joined with --merge: the records (--json) and the table
# are the whole sweep's, in its order (but the table's first line, which
# tells no time), and so is the exit
# status; the report page made --sweep-from the parts is the one made
# --sweep. Of the default scene, and of a scene whose module leaks and
# crashes, so that the verdict and status 1 are joined too. A part
# interrupted makes the join interrupted (130). The shard is also taken
# from Bazel's variables (its status file made), GoogleTest's and an indexed
# job's, in that order, --shard first; bad values are refused (status 2).
# Only files are handed to kevhost, so that the script serves under Wine.
# Usage: sweep-shards.sh KEVHOST FAULTY_MODULE FAULTY_SCENE
set -uo pipefail
kevhost=$1 faulty_module=$2 faulty_scene=$3
# A runner's shard variables around the test would shard its whole sweeps.
unset TEST_TOTAL_SHARDS TEST_SHARD_INDEX TEST_SHARD_STATUS_FILE GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX \
  JOB_COMPLETION_INDEX
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$1"; failed=1; }
run() {  # STATUS-FILE OUTPUT-FILE ARGS...: kevhost's exit status written, standard error kept
  local status=$1 out=$2
  shift 2
  "$kevhost" "$@" >"$out" 2>"$out.err"
  echo $? >"$status"
}

# NAME EXPECTED-STATUS SHARDS [--module M] sweep [SCENE] [ARGS]: the whole sweep
# against its parts joined, given in another order than their shards'.
joined_as_whole() {
  local name=$1 expected=$2 shards=$3 parts=()
  shift 3
  run whole.status "$name.whole.jsonl" "$@" --json
  run whole-table.status "$name.whole.table" "$@"
  [ "$(cat whole.status)" -eq "$expected" ] || fail "$name: the whole sweep exited $(cat whole.status), not $expected"
  for ((k = shards; k >= 1; --k)); do
    run part.status "$name.part$k.jsonl" "$@" --json --shard "$k/$shards"
    parts+=("$name.part$k.jsonl")
  done
  run merged.status "$name.merged.jsonl" sweep --merge "${parts[@]}" --json
  cmp -s "$name.whole.jsonl" "$name.merged.jsonl" ||
    fail "$name: the parts joined do not give the whole sweep's records: $(diff "$name.whole.jsonl" "$name.merged.jsonl" | head -c 600)"
  [ "$(cat merged.status)" -eq "$expected" ] || fail "$name: the join exited $(cat merged.status), not $expected"
  run merged-table.status "$name.merged.table" sweep --merge "${parts[@]}"
  [ "$(cat merged-table.status)" -eq "$expected" ] || fail "$name: the table's join exited $(cat merged-table.status)"
  diff <(tail -n +2 "$name.whole.table") <(tail -n +2 "$name.merged.table") >/dev/null ||
    fail "$name: the parts joined do not give the whole sweep's table: $(diff "$name.whole.table" "$name.merged.table" | head -c 600)"
  [ "$(head -n 1 "$name.whole.table" | sed 's/ in [0-9.]* s$//')" = "$(head -n 1 "$name.merged.table")" ] ||
    fail "$name: the joined table's first line is $(head -n 1 "$name.merged.table")"
  # Each part holds its own share: no run twice, none left out.
  [ "$(cat "${parts[@]}" | grep -c '"record":"fault"')" \
    -eq "$(grep -c '"record":"fault"' "$name.whole.jsonl")" ] || fail "$name: the parts' runs are not the whole sweep's"
}

joined_as_whole default 0 3 sweep
joined_as_whole faulty 1 3 --module "$faulty_module" sweep "$faulty_scene"
# More shards than runs: some shares are empty.
joined_as_whole few 0 6 sweep --request 27
tail -n 1 faulty.merged.jsonl | grep -q '"crash":2,.*"leak":2,.*"verdict":"failed","interrupted":false}$' ||
  fail "the faulty scene's join does not end with the crashes, the leaks and the verdict"
tail -n 1 faulty.merged.table | grep -q '^FAILED: 2 crash, 2 leak$' || fail "the faulty scene's joined table does not fail"

# The page, --sweep against --sweep-from the parts.
run page.status page-whole.html --module "$faulty_module" report "$faulty_scene" -o page-whole.html --sweep
run page.status page-parts.html --module "$faulty_module" report "$faulty_scene" -o page-parts.html \
  --sweep-from faulty.part2.jsonl faulty.part1.jsonl faulty.part3.jsonl
[ "$(cat page.status)" -eq 1 ] || fail "report --sweep-from exited $(cat page.status), not 1 as the sweep failed"
cmp -s page-whole.html page-parts.html || fail "the page made --sweep-from the parts is not the one made --sweep"

# A part interrupted, its last runs not made: the join is interrupted, with the runs it has.
jq -c 'if .record == "summary" then .runs -= 5 | .verdict = "interrupted" | .interrupted = true else . end' \
  default.part2.jsonl | sed '10,14d' >cut.part2.jsonl
run interrupted.status interrupted.table sweep --merge default.part1.jsonl cut.part2.jsonl default.part3.jsonl
[ "$(cat interrupted.status)" -eq 130 ] || fail "a join with a part interrupted exited $(cat interrupted.status), not 130"
planned=$(grep -c '"record":"fault"' default.whole.jsonl)
tail -n 1 interrupted.table | grep -qx "sweep interrupted: $((planned - 5)) of $planned runs done" ||
  fail "a join with a part interrupted does not say so: $(tail -n 1 interrupted.table)"

# The shard from a runner's variables, as --shard would give it; --shard first, then Bazel's, GoogleTest's.
from_variables() {  # EXPECTED-PART VARIABLE=VALUE... -- ARGS...
  local expected=$1 variables=()
  shift
  while [ "$1" != -- ]; do variables+=("$1"); shift; done
  shift
  env "${variables[@]}" "$kevhost" sweep --json "$@" >by-variables.jsonl 2>&1
  cmp -s "$expected" by-variables.jsonl || fail "${variables[*]} $*: not the shard of $expected: $(head -c 300 by-variables.jsonl)"
}
from_variables default.part2.jsonl TEST_TOTAL_SHARDS=3 TEST_SHARD_INDEX=1 TEST_SHARD_STATUS_FILE="$work/bazel.status" --
[ -f bazel.status ] || fail "the sweep did not make TEST_SHARD_STATUS_FILE"
from_variables default.part3.jsonl GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=2 --
from_variables default.part1.jsonl JOB_COMPLETION_INDEX=0 -- --shard-count 3
from_variables default.part2.jsonl TEST_TOTAL_SHARDS=3 TEST_SHARD_INDEX=1 GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=2 --
from_variables default.part1.jsonl TEST_TOTAL_SHARDS=3 TEST_SHARD_INDEX=1 TEST_SHARD_STATUS_FILE="$work/unused.status" -- --shard 1/3
[ -f unused.status ] && fail "the sweep made TEST_SHARD_STATUS_FILE though --shard chose its shard"
from_variables default.whole.jsonl TEST_TOTAL_SHARDS= TEST_SHARD_INDEX= --

# Bad shards: VARIABLES | ARGS | the message after "kevhost: error: sweep: ".
while IFS='|' read -r variables args message; do
  # shellcheck disable=SC2086
  env $variables "$kevhost" sweep $args </dev/null >bad.out 2>bad.err
  status=$?
  [ "$status" -eq 2 ] && [ ! -s bad.out ] && grep -qF "kevhost: error: sweep: $message" bad.err ||
    fail "sweep $args with $variables: status $status, $(cat bad.err), not 2 and '$message'"
done <<'EOF'
X=1|--shard 0/3|--shard is K/N, the K-th of N shares of the plan, K from 1 to N, not '0/3'
X=1|--shard 4/3|--shard is K/N, the K-th of N shares of the plan, K from 1 to N, not '4/3'
X=1|--shard 2|--shard is K/N, the K-th of N shares of the plan, K from 1 to N, not '2'
X=1|--shard 1/x|--shard is K/N, the K-th of N shares of the plan, K from 1 to N, not '1/x'
X=1|--shard 1/3 --shard-count 3|--shard K/N gives the count already
TEST_TOTAL_SHARDS=3||TEST_SHARD_INDEX is not set, but TEST_TOTAL_SHARDS=3 is: give both, or neither
TEST_SHARD_INDEX=0||TEST_TOTAL_SHARDS is not set, but TEST_SHARD_INDEX=0 is
TEST_TOTAL_SHARDS=3 TEST_SHARD_INDEX=3||TEST_SHARD_INDEX=3: the shard's index is a number from 0 to 2, for TEST_TOTAL_SHARDS=3
TEST_TOTAL_SHARDS=0 TEST_SHARD_INDEX=0||TEST_TOTAL_SHARDS=0: the count of shards is a number from 1
GTEST_TOTAL_SHARDS=two GTEST_SHARD_INDEX=0||GTEST_TOTAL_SHARDS=two: the count of shards is a number from 1
GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=-1||GTEST_SHARD_INDEX=-1: the shard's index is a number from 0 to 1
JOB_COMPLETION_INDEX=1||--shard-count is not given, but JOB_COMPLETION_INDEX=1 is
X=1|--shard-count 3|JOB_COMPLETION_INDEX is not set, but --shard-count 3 is
TEST_TOTAL_SHARDS=3 TEST_SHARD_INDEX=0|--shard-count 3|--shard-count goes with JOB_COMPLETION_INDEX, not with TEST_TOTAL_SHARDS
X=1|--merge default.part1.jsonl --mode transient|--merge joins the parts as they were swept
EOF
exit $failed
