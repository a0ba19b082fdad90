#!/usr/bin/env bash
# In a build that starts no child process, sweep, report --sweep and
# explore say that this build has none of them and exit with status 1,
# before reading the scene, writing nothing on standard output, no page and
# no folder of findings.
# Usage: sweep-unavailable.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for command in "sweep $scene" "sweep $work/no-such-scene.json" "report $scene --sweep -o $work/page.html" \
  "explore --count 1 -o $work/explored" "explore --scene $work/no-such-scene.json -o $work/explored"; do
  what=${command%% *} lacks=sweep
  [ "$what" = report ] && what="report --sweep"
  [ "$what" = explore ] && lacks=explore
  # shellcheck disable=SC2086
  "$kevhost" $command >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || { echo "kevhost $command: exit status $status, expected 1"; failed=1; }
  [ -s "$work/out" ] && { echo "kevhost $command wrote on standard output:"; cat "$work/out"; failed=1; }
  grep -q "^kevhost: error: $what: the Windows build has no $lacks " "$work/err" ||
    { echo "kevhost $command said:"; cat "$work/err"; failed=1; }
  [ -e "$work/page.html" ] && { echo "kevhost $command wrote a page"; failed=1; }
  [ -e "$work/explored" ] && { echo "kevhost $command made the folder of findings"; failed=1; }
done
exit $failed
