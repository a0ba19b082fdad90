#!/usr/bin/env bash
# Feeds a bad scene to kevhost's run, check, render, sweep and report, each reading it from
# standard input, and checks that each exits with status 2, writes nothing on
# standard output, writes no picture, and says on standard error exactly the
# expected message (the whole line, as said of standard input: "<stdin>:2:15:
# error: ..." for the text, "<stdin>:2:15: error: PATH: ..." for a value, at
# the line and column where it begins); and that the scene named as a file
# gets the same message, said of the file, which is read again to place a
# value's fault. A scene whose fault shows only
# once its requests have run (--running) is not given to check, which runs
# none.
# Usage: bad-input.sh KEVHOST SCENE MESSAGE_FILE [--running]
set -uo pipefail
kevhost=$1 scene=$2 message=$(cat "$3") running=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
commands=("run -" "run - --json" "render - -o $work/picture.svg" "render - -o -"
          "report - -o $work/picture.svg" "sweep -")
[ "$running" = --running ] || commands+=("check -")
for command in "${commands[@]}" "run $scene"; do
  if [ "$command" = "run $scene" ]; then message=$scene${message#<stdin>}; fi
  # shellcheck disable=SC2086
  "$kevhost" $command <"$scene" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 2 ]; then echo "kevhost $command: exit status $status, expected 2"; failed=1; fi
  if [ -s "$work/out" ]; then echo "kevhost $command wrote on standard output:"; cat "$work/out"; failed=1; fi
  if [ "$(cat "$work/err")" != "$message" ]; then
    echo "kevhost $command said:"; cat "$work/err"; echo "expected:"; echo "$message"; failed=1
  fi
  if compgen -G "$work/picture.svg*" >/dev/null; then echo "kevhost $command left a picture behind"; failed=1; fi
done
exit $failed
