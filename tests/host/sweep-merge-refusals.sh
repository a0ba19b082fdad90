#!/usr/bin/env bash
# sweep --merge and report --sweep-from refuse parts that do not make one
# sweep, one of each shard: each bad set of parts in the table below gets
# status 2, one message naming the file (and line) and nothing on standard
# output, or no page. The parts are the default scene's 3 shards, and each
# case spoils a copy of one.
# Usage: sweep-merge-refusals.sh KEVHOST DEFAULT_SCENE
set -uo pipefail
kevhost=$1 default_scene=$2
# A runner's shard variables around the test would shard its whole sweeps.
unset TEST_TOTAL_SHARDS TEST_SHARD_INDEX TEST_SHARD_STATUS_FILE GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX \
  JOB_COMPLETION_INDEX
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$1"; failed=1; }

cp "$default_scene" scene.json
for k in 1 2 3; do "$kevhost" sweep scene.json --json --shard "$k/3" >"p$k.jsonl"; done
"$kevhost" sweep scene.json --json --shard 2/3 --mode transient >transient.jsonl
"$kevhost" sweep scene.json --json --shard 2/4 >quarter.jsonl
"$kevhost" sweep --json --shard 2/3 >named-otherwise.jsonl
"$kevhost" run scene.json --json >run.jsonl
echo ' ' >>scene.json
"$kevhost" sweep scene.json --json --shard 2/3 >edited.jsonl
"$kevhost" sweep scene.json --json >edited-whole.jsonl
"$kevhost" sweep "$default_scene" --json >/dev/null || fail "the default scene's sweep failed"
lines=$(wc -l <p2.jsonl)
spoil() {  # JQ-FILTER [PART]: the part (p2.jsonl) with the filter applied to each record, as bad.jsonl
  jq -c "$1" "${2:-p2.jsonl}" >bad.jsonl
}

# HOW TO MAKE bad.jsonl (shell) | PARTS | the message on standard error.
while IFS='|' read -r make parts message; do
  rm -f bad.jsonl
  eval "$make"
  # shellcheck disable=SC2086
  "$kevhost" sweep --merge $parts </dev/null >out 2>err
  status=$?
  [ "$status" -eq 2 ] && [ ! -s out ] && [ "$(wc -l <err)" -eq 1 ] && grep -qE -- "^$message\$" err ||
    fail "$make ($parts): status $status, $(cat err), not 2 and one line: $message"
done <<'EOF'
sed '3s/.*/{oops/' p2.jsonl >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:3:2: error: not JSON Lines: .*
cp run.jsonl bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:1: error: not a record of a sweep's JSON Lines \(kevhost sweep --json\)
head -c 2000 p2.jsonl >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: cut short: its last line is not whole
head -n 20 p2.jsonl >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: cut short: no summary record at its end
sed '5d' p2.jsonl >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: cut short: [0-9]+ fault records where its summary counts [0-9]+ runs
{ cat p2.jsonl; head -n 1 p2.jsonl; } >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: a record after the summary, which ends a sweep's records
spoil 'del(.plan)'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: not the summary of a sweep's part: .*plan.*
spoil 'if .record == "summary" then .shard.index = 4 else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: shard 4/3 is none: K/N has K from 1 to N
cp transient.jsonl bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its --mode is "transient", not "both"
cp quarter.jsonl bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its count of shards is 4, not 3
cp named-otherwise.jsonl bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its scene is "default scene", not "scene.json"
cp edited.jsonl bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its scene's text \(its digest\) is "fnv1a64:[0-9a-f]{16}", not "fnv1a64:[0-9a-f]{16}"
spoil 'if .record == "summary" then .plan.requests[0].calls[0] = "Other" else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its plan \(the requests' calls or unfaulted answers\) differs
spoil 'if .record == "summary" then .plan.devStage = true else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: not a part of the sweep of p1.jsonl: its --dev-stage is true, not false
cp p2.jsonl bad.jsonl|p1.jsonl p2.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: shard 2/3 again: p2.jsonl is that shard
true|p1.jsonl p3.jsonl|kevhost: error: shard 2/3 is missing: the sweep's parts are one of each of its 3 shards
spoil 'if .record == "fault" and .call == 1 then .failed = "Other" else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: a run that the sweep's plan does not hold
spoil 'if .record == "fault" then .class = "boom" else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:1: error: not a sweep's fault record: no outcome is named 'boom'
spoil 'if .record == "fault" then del(.differs) else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:1: error: not a sweep's fault record: .*differs.*
sed '5d' p2.jsonl >cut.jsonl; spoil 'if .record == "summary" then (.runs, .planned) -= 1 else . end' cut.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:[0-9]+: error: its summary plans [0-9]+ runs, where shard 2/3's share of the plan is [0-9]+ runs
spoil 'if .record == "summary" then .runs -= 1 else . end'|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl: error: cut short: [0-9]+ fault records where its summary counts [0-9]+ runs
{ head -n 1 p1.jsonl; sed 1d p2.jsonl; } >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:1: error: a run of another share of the plan than shard 2/3's
{ head -n 1 p2.jsonl; head -n 1 p2.jsonl; sed 1,2d p2.jsonl; } >bad.jsonl|p1.jsonl bad.jsonl p3.jsonl|bad.jsonl:2: error: a run given again, or out of the plan's order
true|p1.jsonl missing.jsonl p3.jsonl|missing.jsonl: error: cannot read the sweep's part: .*
EOF
[ "$lines" -gt 10 ] || fail "the second part has $lines lines: too few for the cases above"

# report --sweep-from: the parts of another scene's text, or of another stage.
for case in "edited|--sweep-from p1.jsonl edited.jsonl p3.jsonl|edited.jsonl: error: not a part of the sweep of p1.jsonl" \
  "the edited scene's sweep outside the development stage|--dev-stage --sweep-from edited-whole.jsonl|edited-whole.jsonl: error: the sweep ran without --dev-stage, the page's run with: give it to both or neither" \
  "page of the edited scene|--sweep-from p1.jsonl p2.jsonl p3.jsonl|p1.jsonl: error: the sweep is of another scene: its text's digest is fnv1a64:[0-9a-f]{16}, the page's scene's fnv1a64:[0-9a-f]{16}" \
  "both|--sweep --sweep-from p1.jsonl p2.jsonl p3.jsonl|kevhost: error: report: --sweep sweeps the scene, --sweep-from takes a sweep made: give one"; do
  IFS='|' read -r name args message <<<"$case"
  rm -f page.html
  # shellcheck disable=SC2086
  "$kevhost" report scene.json -o page.html $args >out 2>err
  status=$?
  [ "$status" -eq 2 ] && [ ! -e page.html ] && head -n 1 err | grep -qE -- "^$message" ||
    fail "report $args ($name): status $status, $(cat err), not 2 and: $message"
done
exit $failed
