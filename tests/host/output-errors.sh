#!/usr/bin/env bash
# Output that could not be written is an error: every command that prints,
# with standard output full (/dev/full), closed, or a pipe whose reader has
# gone (SIGPIPE ignored, so that the write fails with EPIPE), says so on
# standard error and exits with status 1.
# Usage: output-errors.sh KEVHOST SCENES
set -uo pipefail
kevhost=$1 scenes=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A pipe with no reader left, on descriptor 4.
mkfifo "$work/pipe"
exec 3<>"$work/pipe" 4>"$work/pipe"
exec 3<&-

commands=("run views.json" "run views.json --json" "check views.json" "check views.json --json" "registrations"
          "render views.json -o -" "--help" "--version")
for command in "${commands[@]}"; do
  for target in full closed pipe; do
    # shellcheck disable=SC2086
    case $target in
      full) (cd "$scenes" && "$kevhost" $command >/dev/full 2>"$work/err") ;;
      closed) (cd "$scenes" && "$kevhost" $command >&- 2>"$work/err") ;;
      pipe) (trap '' PIPE && cd "$scenes" && "$kevhost" $command >&4 2>"$work/err") ;;
    esac
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "^kevhost: error: cannot write standard output: " "$work/err"; then
      echo "kevhost $command, output $target: exit status $status, standard error:"; cat "$work/err"; failed=1
    fi
  done
done
exit $failed
