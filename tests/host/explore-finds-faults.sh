#!/usr/bin/env bash
# Explores the same random scenes with the module, with a build of it whose
# faults only a judge without a reference answer finds (tests/host/planted/:
# a leak that needs a view, its master and one request; a crash; answers
# that hang on the tooltip items' order, the ids' text, what was asked before and
# how many views were asked), and with a build that answers one operation
# otherwise. Checks that the module gives no finding, alone or against
# itself; that the planted build gives a finding of every kind, each
# written as its scene, reduced, with a command that shows it again on that
# scene alone and the condition kevhost reduce keeps it by (the leak down to
# its view, the master and the one request); that the other
# build differs, --against the module, in that operation alone; that the
# findings are the same however many processes judge them; and that ^C
# keeps what was found, with status 130. And that seed 1 draws the scenes it
# always drew (tests/host/explore/): a finding's seed names its scene for good.
# Usage: explore-finds-faults.sh KEVHOST MODULE PLANTED OTHER
set -uo pipefail
kevhost=$1 module=$2 planted=$3 other=$4
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }
explore() { # MODULE DIR ARGS...
  local m=$1 dir=$2
  shift 2
  "$kevhost" --module "$m" explore --seed 9 --count 400 -o "$work/$dir" "$@" >"$work/$dir.out" 2>"$work/$dir.err"
}

explore "$module" real --against "$module"
status=$?
[ $status -eq 0 ] || fail "the module against itself: exit status $status, expected 0"
grep -q '^findings: 0$' "$work/real.out" || fail "the module against itself gave findings"
grep -q '^operations reached: 60 of 60;' "$work/real.out" ||
  fail "the scenes did not reach every operation of the request table"
tail -n 1 "$work/real/findings.jsonl" | grep -q '^{"record":"summary","seed":9,"size":8,"scenes":400,' ||
  fail "the module's records do not end with the summary"

explore "$planted" planted -j 3 --as-found
status=$?
[ $status -eq 1 ] || fail "the planted build: exit status $status, expected 1"
for kind in crash leak renamed reordered unrelated alone; do
  grep -q "\"kind\":\"$kind\"" "$work/planted/findings.jsonl" || fail "the planted build: no $kind finding"
done
grep '"kind":"reordered"' "$work/planted/findings.jsonl" | grep -q '"request":null,"detail":"the tooltip items'"'"' constructors reported' ||
  fail "the planted build: no reordered finding of what the constructors reported"
# Each finding's command shows it on its scene file alone, with the status
# of what it shows: a crash the signal's, a leak and a relation 1.
for kind in crash leak renamed reordered unrelated alone; do
  record=$(grep -m 1 "\"kind\":\"$kind\"" "$work/planted/findings.jsonl") || continue
  command=$(sed -E 's/.*"command":"([^"]*)".*/\1/' <<<"$record")
  condition=$(sed -E 's/.*"condition":"(([^"\\]|\\.)*)".*/\1/' <<<"$record")
  file=$(sed -E 's/.*"file":"([^"]*)".*/\1/' <<<"$record")
  [ -s "$file" ] || fail "$kind: no scene file $file"
  shown=${command/kevhost/\"\$kevhost\"}
  eval "$shown" >"$work/shown.out" 2>&1
  status=$?
  expected=1
  [ "$kind" = crash ] && expected=134  # SIGABRT
  [ $status -eq $expected ] || fail "$kind: '$command' exits with $status, expected $expected"
  case $kind in
    crash) [ "$condition" = crash ] || fail "crash: reduce condition '$condition'" ;;
    leak) [ "$condition" = leak ] && grep -q 'left objects alive' "$work/shown.out" ||
      fail "leak: reduce condition '$condition', or the command did not show the leak" ;;
    *) grep -q "^findings: 1 ($kind 1)$" "$work/shown.out" &&
          [[ "$condition" == "command "*"explore --scene {} --relation $kind --seed "*" --as-found -o {}.findings >/dev/null 2>&1; test \$? -eq 1" ]] ||
      fail "$kind: the command did not find it again alone, or the condition is '$condition'" ;;
  esac
  grep -q "\"reduce\":\"kevhost --module [^ ]* reduce $file --until " <<<"$record" || fail "$kind: no reduce command line"
done
# Found again on its own, each is written reduced: the leak down to its
# view, the master and the one request; a relation's to a scene on which
# its command still finds it.
for kind in leak renamed; do
  record=$(grep -m 1 "\"kind\":\"$kind\"" "$work/planted/findings.jsonl") || continue
  file=$(sed -E 's/.*"file":"([^"]*)".*/\1/' <<<"$record")
  seed=$(sed -E 's/.*"seed":([0-9]+).*/\1/' <<<"$record")
  relation=main
  [ "$kind" = leak ] || relation=$kind
  "$kevhost" --module "$planted" explore --scene "$file" --relation $relation --seed "$seed" \
    -o "$work/reduced-$kind" >"$work/reduced-$kind.out" 2>&1
  reduced="$work/reduced-$kind/f-1.json"
  [ "$(jq '.objects | length' "$reduced")" -lt "$(jq '.objects | length' "$file")" ] ||
    fail "$kind: the scene written is not smaller than the one found"
  "$kevhost" --module "$planted" explore --scene "$reduced" --relation $relation --seed "$seed" \
    --as-found -o "$work/again-$kind" >/dev/null 2>&1
  [ $? -eq 1 ] || fail "$kind: the reduced scene does not show the finding again"
done
[ "$(jq -c '[(.objects | map(.type) | sort), (.requests | map(.operation)), keys]' "$work/reduced-leak/f-1.json")" = \
  '[["QORTPSExtractionView","QORTPSView"],["GetMasterViewObject"],["objects","requests"]]' ] ||
  fail "the leak's scene is not reduced to the view, its master and its request: $(cat "$work/reduced-leak/f-1.json")"

"$kevhost" --module "$module" explore --seed 1 --count 2 --write-scenes -o "$work/drawn" >/dev/null
for i in 0 1; do
  cmp -s "$here/explore/seed-1-scene-$i.json" "$work/drawn/s-$i.json" ||
    fail "seed 1 draws another scene $i than tests/host/explore/seed-1-scene-$i.json"
done

# The same findings, one process or several.
explore "$planted" planted-one -j 1 --as-found
sed "s|$work/planted-one|DIR|g" "$work/planted-one/findings.jsonl" >"$work/one.jsonl"
sed "s|$work/planted|DIR|g" "$work/planted/findings.jsonl" >"$work/several.jsonl"
cmp -s "$work/one.jsonl" "$work/several.jsonl" ||
  fail "the findings with -j 1 differ from those with -j 3"

explore "$other" other --against "$module" --as-found
status=$?
[ $status -eq 1 ] || fail "the other build against the module: exit status $status, expected 1"
grep -q '"kind":"against"' "$work/other/findings.jsonl" || fail "the other build: no against finding"
! grep '"record":"finding"' "$work/other/findings.jsonl" | grep -v '"kind":"against"' | grep -q . &&
  ! grep '"kind":"against"' "$work/other/findings.jsonl" | grep -vq 'AllowCaptureDisplayArea' ||
  fail "the other build: findings beside its one operation"
grep '"condition":"differs"' "$work/other/findings.jsonl" | grep -q ' --until differs --against ' ||
  fail "the other build: no differs condition"

# ^C keeps what was found.
"$kevhost" --module "$planted" explore --seed 9 --count 100000000 --as-found -o "$work/stopped" >"$work/stopped.out" 2>&1 &
pid=$!
sleep 2
kill -INT $pid
wait $pid
status=$?
[ $status -eq 130 ] || fail "interrupted: exit status $status, expected 130"
tail -n 1 "$work/stopped/findings.jsonl" | grep -q '"interrupted":true}$' ||
  fail "interrupted: the summary record does not say so"
grep -q '"record":"finding"' "$work/stopped/findings.jsonl" || fail "interrupted: the findings were not kept"
if pgrep -f "$work/stopped" >/dev/null; then
  fail "interrupted: processes left behind:"
  pgrep -af "$work/stopped"
fi

[ "$failed" -eq 0 ] || { for f in "$work"/*.out "$work"/*.err; do echo "--- $f"; head -c 3000 "$f"; done; }
exit $failed
