#!/usr/bin/env bash
# A scene large enough that its values fill many of the reader's blocks,
# which the world lets go as it fills the objects' data: every request runs
# and answers, and a fault in the data of the last objects (a wrong value, a
# cycle of related objects) is still placed at its path, and at its line and
# column.
# Usage: large-scene.sh KEVHOST COUNT
set -uo pipefail
kevhost=$1 count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# scene FILE LAST: COUNT views, each with its data, then the objects LAST
# (JSON text) and one ComputeViewBox per view.
scene() {
  awk -v count="$count" -v last="$2" 'BEGIN {
    print "{\"objects\": ["
    for (i = 0; i < count; ++i)
      printf "{\"id\": \"view-%d\", \"type\": \"QORTPSView\", \"data\": {\"QORITPSView\": {\"low\": [-1.5, -0.5], \"high\": [1.0, %d.5], \"plane\": {\"origin\": [%d, 0, 0], \"u\": [1, 0, 0], \"v\": [0, 1, 0]}}, \"QORIView\": {\"position\": [1, 2]}}},\n", i, i, i
    print last "], \"requests\": ["
    for (i = 0; i < count; ++i)
      printf "%s{\"object\": \"view-%d\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": \"ComputeViewBox\", \"args\": {\"flags\": 1}}\n", i ? "," : "", i
    print "]}"
  }' >"$1"
}

text='{"id": "t1", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "t2"}}}'
scene "$work/fine.json" '{"id": "t", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "view-0"}}}'
if ! "$kevhost" run "$work/fine.json" --json >"$work/out" 2>"$work/err"; then
  echo "kevhost run of $count views failed:"; cat "$work/err"; failed=1
fi
answered=$(grep -c '"operation":"ComputeViewBox","result":"S_OK"' "$work/out")
if [ "$answered" -ne "$count" ]; then
  echo "$answered of $count requests answered S_OK"; failed=1
fi

# expect SCENE LAST VALUE MESSAGE: check refuses the scene with the message,
# at the line of the objects LAST and the column of VALUE, their last text.
expect() {
  local before=${2%"$3"*}
  local said="$1:$((count + 2)):$((${#before} + 1)): error: $4"
  "$kevhost" check "$1" >/dev/null 2>"$work/err"
  local status=$?
  if [ "$status" -ne 2 ] || [ "$(cat "$work/err")" != "$said" ]; then
    echo "check of $1: exit status $status, said:"; cat "$work/err"; echo "expected: $said"
    failed=1
  fi
}
last='{"id": "last", "type": "QORTPSView", "data": {"QORIView": {"position": [1, 2, 3]}}}'
scene "$work/wrong.json" "$last"
expect "$work/wrong.json" "$last" "[1, 2, 3]" "objects[$count].data.QORIView.position: expected 2 values, found 3"
last="$text, {\"id\": \"t2\", \"type\": \"QORTPSText\", \"data\": {\"QORIDrwEltInView\": {\"view\": \"t1\"}}}"
scene "$work/cycle.json" "$last"
expect "$work/cycle.json" "$last" '"t1"' "objects[$((count + 1))].data.QORIDrwEltInView.view: cycle of related objects: t1 -> t2 -> t1"
exit $failed
