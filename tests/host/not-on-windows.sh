#!/usr/bin/env bash
# The Windows build forks no child process: reduce says that it cannot
# reduce yet, and explore that the build has none, and both exit with
# status 1, before reading the scene, writing nothing on standard output,
# no scene and no folder of findings.
# Usage: not-on-windows.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for command in "reduce $scene --until crash -o $work/out.json" \
               "reduce $work/no-such-scene.json --until crash -o $work/out.json" \
               "explore --count 1 -o $work/explored" \
               "explore --scene $work/no-such-scene.json -o $work/explored"; do
  what=${command%% *}
  lacks="the Windows build cannot reduce yet "
  [ "$what" = explore ] && lacks="the Windows build has no explore "
  # shellcheck disable=SC2086
  "$kevhost" $command >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || { echo "kevhost $command: exit status $status, expected 1"; failed=1; }
  [ -s "$work/out" ] && { echo "kevhost $command wrote on standard output:"; cat "$work/out"; failed=1; }
  grep -q "^kevhost: error: $what: $lacks" "$work/err" ||
    { echo "kevhost $command said:"; cat "$work/err"; failed=1; }
  [ -e "$work/out.json" ] && { echo "kevhost $command wrote a scene"; failed=1; }
  [ -e "$work/explored" ] && { echo "kevhost $command made the folder of findings"; failed=1; }
done
exit $failed
