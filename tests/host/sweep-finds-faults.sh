#!/usr/bin/env bash
# Sweeps scenes with a module that leaks on one failure path, crashes on
# another, and on a third leaves a view text hidden that only the next
# request's box shows. Checks, one run at a time and with several at once,
# that kevhost sweep exits with status 1 and names, for the leak and the
# crash, the request, the failed call and what was left alive or the
# signal, shows the unfaulted answer beside the faulted one, gives a call's
# two runs with the same outcome and output as one entry, says what the
# outcomes that occur mean, ends its JSON Lines with the summary's verdict,
# and classes the hidden text's run `later`; and that both give the same
# records.
# Usage: sweep-finds-faults.sh KEVHOST FAULTY_MODULE SCENE LATER_SCENE
set -uo pipefail
kevhost=$1 module=$2 scene=$3 later=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }
expect_status() { [ "$1" -eq "$2" ] || fail "$3: exit status $1, expected $2"; }

for jobs in "-j 1" ""; do
  how="sweep ${jobs:-with a run per processor}"
  # shellcheck disable=SC2086
  "$kevhost" --module "$module" sweep "$scene" --json $jobs >"$work/runs.jsonl"
  expect_status $? 1 "$how --json"
  tail -n 1 "$work/runs.jsonl" | grep -q '^{"record":"summary".*"crash":2,.*"leak":2,.*"verdict":"failed","interrupted":false}$' ||
    fail "$how: the last record is not the summary with the crashes, the leaks and the verdict"
  grep '"class":"leak"' "$work/runs.jsonl" | grep -q '"failed":"QORTPSInstantiateComponent".*"alive":\[{"class":"QORTPSView","objects":1,"references":1}\]' ||
    fail "$how: no leak record names the failed call and the view left alive"
  grep '"class":"crash"' "$work/runs.jsonl" | grep -q '"failed":"QueryInterface(QORITPSView)".*"signal":"SIGABRT"' ||
    fail "$how: no crash record names the failed call and the signal"

  # shellcheck disable=SC2086
  "$kevhost" --module "$module" sweep "$scene" $jobs >"$work/table"
  expect_status $? 1 "$how"
  grep -q '^request 1 (view QORIDbsMasterViewObject.GetMasterViewObject), call [0-9]* of [0-9]* failed (QORTPSInstantiateComponent), both modes: leak$' "$work/table" ||
    fail "$how: the table does not name the leaking run"
  grep -q '^      QORTPSView: 1 alive, 1 references$' "$work/table" || fail "$how: the table does not name the class left alive"
  grep -q '^    unfaulted: S_OK  out={"master":"view"}$' "$work/table" ||
    fail "$how: the table does not show the unfaulted answer beside the faulted one"
  grep -q '^  leak             objects or geometry values were left alive' "$work/table" &&
    ! grep -q '^  hang  ' "$work/table" ||
    fail "$how: the legend does not say what the outcomes that occur, and those alone, mean"
  grep -q '^    ended by SIGABRT$' "$work/table" || fail "$how: the table does not name the crash's signal"

  # shellcheck disable=SC2086
  "$kevhost" --module "$module" sweep "$later" --json --mode transient $jobs >"$work/later.jsonl"
  expect_status $? 0 "$how of the later scene"
  grep '"failed":"QORDbuViewBoxTools::ShowViewText"' "$work/later.jsonl" | grep -q '"class":"later".*"differs":\[2\]' ||
    fail "$how: the run whose fault shows only in request 2 is not classed later"
  [ "$failed" -eq 0 ] || { echo "--- table:"; cat "$work/table"; echo "--- later:"; cat "$work/later.jsonl"; break; }
  cat "$work/runs.jsonl" "$work/later.jsonl" >"$work/records${jobs// /}"
done
cmp -s "$work/records-j1" "$work/records" || fail "the records with -j 1 differ from those with a run per processor"
exit $failed
