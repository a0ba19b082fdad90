#!/usr/bin/env bash
# In a build that starts no child process, sweep and report --sweep say that
# this build has no sweep, and reduce that it cannot reduce yet, and exit
# with status 1, before reading the scene, writing nothing on standard
# output and no page or scene.
# Usage: sweep-unavailable.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for command in "sweep $scene" "sweep $work/no-such-scene.json" "report $scene --sweep -o $work/page.html" \
               "reduce $scene --until crash -o $work/page.html"; do
  what=${command%% *}
  lacks="the Windows build has no sweep "
  [ "$what" = report ] && what="report --sweep"
  [ "$what" = reduce ] && lacks="the Windows build cannot reduce yet "
  # shellcheck disable=SC2086
  "$kevhost" $command >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || { echo "kevhost $command: exit status $status, expected 1"; failed=1; }
  [ -s "$work/out" ] && { echo "kevhost $command wrote on standard output:"; cat "$work/out"; failed=1; }
  grep -q "^kevhost: error: $what: $lacks" "$work/err" ||
    { echo "kevhost $command said:"; cat "$work/err"; failed=1; }
  [ -e "$work/page.html" ] && { echo "kevhost $command wrote a file"; failed=1; }
done
exit $failed
