#!/usr/bin/env bash
# The Windows build forks no child process: reduce says that it cannot
# reduce yet and exits with status 1, before reading the scene, writing
# nothing on standard output and no scene.
# Usage: not-on-windows.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for command in "reduce $scene --until crash -o $work/out.json" \
               "reduce $work/no-such-scene.json --until crash -o $work/out.json"; do
  what=${command%% *}
  # shellcheck disable=SC2086
  "$kevhost" $command >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || { echo "kevhost $command: exit status $status, expected 1"; failed=1; }
  [ -s "$work/out" ] && { echo "kevhost $command wrote on standard output:"; cat "$work/out"; failed=1; }
  grep -q "^kevhost: error: $what: the Windows build cannot reduce yet " "$work/err" ||
    { echo "kevhost $command said:"; cat "$work/err"; failed=1; }
  [ -e "$work/out.json" ] && { echo "kevhost $command wrote a file"; failed=1; }
done
exit $failed
