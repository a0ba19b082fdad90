#!/usr/bin/env bash
# A chain of texts, each handing its questions on to the next, as long as
# the scene makes it: the check for cycles walks it whole, finds it sound,
# and places the cycle when the chain's end names its start.
# Usage: related-chain.sh KEVHOST COUNT
set -uo pipefail
kevhost=$1 count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# chain FILE LAST: texts t0 ... t(COUNT-1), each naming the next as its view,
# the last naming LAST.
chain() {
  awk -v count="$count" -v last="$2" 'BEGIN {
    print "{\"objects\": [{\"id\": \"front\", \"type\": \"QORTPSView\"}"
    for (i = 0; i < count; ++i)
      printf ",{\"id\": \"t%d\", \"type\": \"QORTPSText\", \"data\": {\"QORIDrwEltInView\": {\"view\": \"%s\"}}}\n", i, i + 1 < count ? "t" (i + 1) : last
    print "]}"
  }' >"$1"
}

chain "$work/chain.json" front
"$kevhost" check "$work/chain.json" >"$work/out" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "check of a chain of $count texts: exit status $status"; head -5 "$work/out"; failed=1
fi

chain "$work/cycle.json" t0
"$kevhost" check "$work/cycle.json" >/dev/null 2>"$work/err"
status=$?
place="objects[$count].data.QORIDrwEltInView.view: cycle of related objects: t0 -> "
if [ "$status" -ne 2 ] || ! grep -qF "$place" "$work/err" || ! grep -q -- "-> t0\$" "$work/err"; then
  echo "check of a cycle of $count texts: exit status $status, said:"; head -c 300 "$work/err"; echo
  failed=1
fi
exit $failed
