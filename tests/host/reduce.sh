#!/usr/bin/env bash
# kevhost reduce cuts scenes padded with many unrelated objects and requests
# down to the few elements that show each condition: a crash, a leak and a
# sweep's leak of the faulty module, a report of the module, an answer that
# differs between the faulty build and the real one, and a user's own
# script (run through the shell with the candidate's path quoted, in a
# folder whose name needs quoting). For each, the scene reached is the one
# expected (reduce/NAME.reduced.json), the same bytes with -j 1 and -j 4,
# still meets the condition, and loses it when any one of its members or
# entries is removed (1-minimal). --max-time and ^C write the smallest scene
# so far (^C: status 130); a scene that does not meet the condition is
# refused with status 1, and bad conditions with one message and status 2.
# Usage: reduce.sh KEVHOST MODULE FAULTY_MODULE EXPECTED_DIR
set -uo pipefail
kevhost=$1 module=$2 faulty=$3 expected=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }
# The candidates' files go to a folder whose name a shell must be given quoted.
export TMPDIR="$work/tmp dir's"
mkdir "$TMPDIR"

# A scene of CULPRITS (objects and requests, JSON lines of their own) among
# padding: views, texts in them and the views' requests.
padded() {
  local culprit_objects=$1 culprit_requests=$2 i
  echo '{"sheet": {"size": [297, 210]}, "objects": ['
  for ((i = 0; i < 30; ++i)); do
    [ "$i" -eq 11 ] && echo "$culprit_objects,"
    echo "{\"id\": \"pad-$i\", \"type\": \"QORTPSView\", \"data\": {\"QORITPSView\": {\"low\": [$i, 0], \"high\": [$((i + 10)), 5.5]}, \"QORIAlias\": {\"alias\": \"Padding $i\"}}},"
    echo "{\"id\": \"note-$i\", \"type\": \"QORTPSText\", \"data\": {\"QORIDrwEltInView\": {\"view\": \"pad-$i\"}}}$([ "$i" -lt 29 ] && echo ,)"
  done
  echo '], "requests": ['
  for ((i = 0; i < 30; ++i)); do
    [ "$i" -eq 19 ] && echo "$culprit_requests,"
    echo "{\"object\": \"pad-$i\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": \"ComputeViewBox\", \"args\": {\"flags\": 1}}$([ "$i" -lt 29 ] && echo ,)"
  done
  echo ']}'
}
broken='{"id": "broken-view", "type": "QORTPSView", "lacks": ["QORITPSView"], "data": {"QORIAlias": {"alias": "Broken"}, "QORIView": {"position": [3.5, 7], "scale": 2}}}'
broken_asked='{"object": "broken-view", "interface": "QORIDbsMasterViewObject", "operation": "GetMasterViewObject"}'
mastered='{"id": "with-master", "type": "QORTPSView", "data": {"QORMasterView": {"master": "the-master"}, "QORIAlias": {"alias": "Mastered"}}},
{"id": "the-master", "type": "QORTPSView", "data": {"QORITPSView": {"low": [1, 2], "high": [3, 4]}}}'
mastered_asked='{"object": "with-master", "interface": "QORIDbsMasterViewObject", "operation": "GetMasterViewObject"}'
# An extraction view without points reports from a source of its own.
extraction='{"id": "section", "type": "QORTPSExtractionView", "data": {"QORITPSExtractionView": {"views": ["pad-3"]}}}'
extraction_asked='{"object": "section", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox"}'
plain='{"id": "plain-view", "type": "QORTPSView", "data": {"QORIAlias": {"alias": "Plain"}}}'
plain_asked='{"object": "plain-view", "interface": "QORIDbsMasterViewObject", "operation": "GetMasterViewObject"}'
padded "$broken" "$broken_asked" >"$work/crash.json"
padded "$mastered" "$mastered_asked" >"$work/leak.json"
padded "$broken,
$extraction" "$broken_asked,
$extraction_asked" >"$work/report.json"
padded "$plain" "$plain_asked" >"$work/sweep.json"
cp "$work/crash.json" "$work/differs.json"
cp "$work/crash.json" "$work/command.json"
# The user's test: both ids in the scene.
cat >"$work/both ids.sh" <<'SCRIPT'
grep -q '"pad-3"' "$1" && grep -q '"note-12"' "$1"
SCRIPT

# Each case: NAME, the module, the condition's arguments.
cases=(
  "crash|$faulty|--until crash"
  "leak|$faulty|--until leak"
  "report|$module|--until report=QORETPSViewDbsMasterViewObject"
  "sweep|$faulty|--until sweep=leak"
  "differs|$faulty|--until differs --against $module"
  "command|$module|--until \"command sh '$work/both ids.sh' {}\""
)
for row in "${cases[@]}"; do
  IFS='|' read -r name with condition <<<"$row"
  # The condition's arguments as words, the command's own quoting kept.
  eval "args=($condition)"
  for jobs in 1 4; do
    "$kevhost" --module "$with" reduce "$work/$name.json" "${args[@]}" -j "$jobs" -o "$work/$name-$jobs.json" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || { fail "$name -j $jobs: exit status $status, expected 0"; cat "$work/err"; }
    grep -q "^  shown by: " "$work/err" || fail "$name -j $jobs: no command that shows the condition on standard error"
  done
  cmp -s "$work/$name-1.json" "$expected/$name.reduced.json" ||
    { fail "$name: the scene reached is not reduce/$name.reduced.json:"; diff "$work/$name-1.json" "$expected/$name.reduced.json"; }
  cmp -s "$work/$name-1.json" "$work/$name-4.json" || fail "$name: -j 1 and -j 4 reached different scenes"
  # The scene reached meets the condition (reducing it finds it does), and
  # loses it when any one member or entry, at any depth, is removed.
  "$kevhost" --module "$with" reduce "$work/$name-1.json" "${args[@]}" -o "$work/again.json" 2>/dev/null ||
    fail "$name: the scene reached does not meet the condition"
  while IFS= read -r path; do
    jq "delpaths([$path])" "$work/$name-1.json" >"$work/less.json"
    "$kevhost" --module "$with" reduce "$work/less.json" "${args[@]}" -o "$work/again.json" 2>/dev/null &&
      fail "$name: the scene reached still meets the condition without $path"
  done < <(jq -c 'paths' "$work/$name-1.json")
done

# The smallest scene so far, when the time is up or ^C comes: a slow test.
slow=(--until "command sleep 0.3; grep -q '\"pad-3\"' {}")
"$kevhost" reduce "$work/command.json" "${slow[@]}" --max-time 2 -o "$work/timed.json" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "--max-time: exit status $status, expected 0"
grep -q -- "--max-time ended it" "$work/err" || fail "--max-time: the end is not said"
[ "$(wc -c <"$work/timed.json")" -lt "$(wc -c <"$work/command.json")" ] && grep -q '"pad-3"' "$work/timed.json" ||
  fail "--max-time: no smaller scene that meets the condition was written"
"$kevhost" reduce "$work/command.json" "${slow[@]}" -j 2 -o "$work/stopped.json" 2>"$work/err" &
pid=$!
sleep 2
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" -eq 130 ] || fail "^C: exit status $status, expected 130"
[ "$(wc -c <"$work/stopped.json")" -lt "$(wc -c <"$work/command.json")" ] && grep -q '"pad-3"' "$work/stopped.json" ||
  fail "^C: no smaller scene that meets the condition was written"
pgrep -f "$TMPDIR" >/dev/null && fail "^C: processes left behind"
# The candidates' folders, which the reducer makes there.
compgen -G "$TMPDIR/kevhost-reduce-*" >/dev/null && fail "folders left in the folder for temporary files: $(ls -A "$TMPDIR")"

# A scene that does not meet the condition: nothing to reduce, status 1, nothing written.
"$kevhost" --module "$module" reduce "$work/leak.json" --until leak -o "$work/none.json" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "a scene without the condition: exit status $status, expected 1"
[ "$(cat "$work/err")" = "$work/leak.json: error: the scene does not meet the condition (leak): nothing to reduce" ] ||
  { fail "a scene without the condition said:"; cat "$work/err"; }
[ -e "$work/none.json" ] && fail "a scene without the condition: a scene was written"

# Bad conditions and numbers: one message each, status 2.
refused=(
  "--until crsh|--until: 'crsh' is no condition: give crash, leak, report[=TEXT], sweep[=OUTCOME], differs (with --against MODULE) or command 'CMD {}'"
  "--until sweep=lek|--until: 'lek' is not an outcome of the sweep (crash, hang, leak, not-reached, review, review-reported, later, reported, unreported, unchanged)"
  "--until leak=yes|--until: leak takes no value"
  "--until 'report TEXT'|--until: report takes no space: write report=VALUE"
  "--until differs|--until: differs needs --against MODULE, the other build"
  "--until crash --against $module|--until: --against goes with differs alone"
  "--until 'command true'|--until: the command names no {} for the path of the scene it tests"
  "--until crash -j 0|--jobs is a number of candidates from 1 to 4096, not '0'"
  "--until crash --max-time 0|--max-time is a number of seconds above 0, not '0'"
)
for row in "${refused[@]}"; do
  IFS='|' read -r arguments message <<<"$row"
  eval "args=($arguments)"
  "$kevhost" reduce "$work/crash.json" "${args[@]}" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "reduce $arguments: exit status $status, expected 2"
  [ "$(head -n 1 "$work/err")" = "kevhost: error: reduce: $message" ] || { fail "reduce $arguments said:"; cat "$work/err"; }
  [ -s "$work/out" ] && fail "reduce $arguments wrote on standard output"
done
exit $failed
