#!/usr/bin/env bash
# Sweeps a scene with a module that leaks on one failure path and crashes on
# another, and checks that kevhost sweep exits with status 1 and names, for
# each, the request, the failed call and what was left alive or the signal.
# Usage: sweep-finds-faults.sh KEVHOST FAULTY_MODULE SCENE
set -uo pipefail
kevhost=$1 module=$2 scene=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }
expect_status() { [ "$1" -eq 1 ] || fail "$2: exit status $1, expected 1"; }

"$kevhost" --module "$module" sweep "$scene" --json >"$work/runs.jsonl"
expect_status $? "sweep --json"
grep '"class":"leak"' "$work/runs.jsonl" | grep -q '"failed":"QORTPSInstantiateComponent".*"alive":\[{"class":"QORTPSView","objects":1,"references":1}\]' ||
  fail "no leak record names the failed call and the view left alive"
grep '"class":"crash"' "$work/runs.jsonl" | grep -q '"failed":"QueryInterface(QORITPSView)".*"signal":"SIGABRT"' ||
  fail "no crash record names the failed call and the signal"

"$kevhost" --module "$module" sweep "$scene" >"$work/table"
expect_status $? "sweep"
grep -q '^request 1 (view QORIDbsMasterViewObject.GetMasterViewObject), call [0-9]* of [0-9]* failed (QORTPSInstantiateComponent), transient: leak$' "$work/table" ||
  fail "the table does not name the leaking run"
grep -q '^      QORTPSView: 1 alive, 1 references$' "$work/table" || fail "the table does not name the class left alive"
grep -q '^    ended by SIGABRT$' "$work/table" || fail "the table does not name the crash's signal"
[ "$failed" -eq 0 ] || { echo "--- table:"; cat "$work/table"; }
exit $failed
