#!/usr/bin/env bash
# The module's standard output is captured in a file of the folder the user
# set for temporary files (TMPDIR; TMP on Windows). Where no such file can
# be made, or it takes no more of what the module printed, the command says
# so in one line and exits 1: nothing the module printed reaches standard
# output, mixed into the records, nor is lost without a word.
# Usage: module-output-capture.sh KEVHOST SCENE [EXE EMULATOR...] (a scene
# whose module prints in the development stage; on Windows, kevhost's own
# program and what starts it)
set -uo pipefail
kevhost=$1 scene=$2 exe=${3:-}
emulator=("${@:4}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
windows=false
[ "${KEVHOST_SYSTEM:-posix}" = windows ] && windows=true
folder=TMPDIR
$windows && folder=TMP

# with_folder VALUE ARGS...: kevhost ARGS, the folder set to VALUE. Wine
# gives a program started from outside it the TMP of its own settings, so
# on Windows a Windows shell sets it and starts kevhost.
with_folder() {
  local value=$1
  shift
  if $windows; then
    "${emulator[@]}" cmd /c "set TMP=Z:${value//\//\\}&& Z:${exe//\//\\} $*"
  else
    env TMPDIR="$value" "$kevhost" "$@"
  fi
}

# run STATUS VALUE [ARGS...]: kevhost ARGS with the folder set to VALUE
# exits STATUS, its output in $work/out and $work/err.
run() {
  local status=$1 value=$2
  shift 2
  with_folder "$value" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$status" ]; then
    echo "$folder=$value kevhost $*: exit status $got (expected $status), standard error:"
    cat "$work/err"; failed=1
  fi
}

# Only records on standard output, and the module's lines in them.
records() {
  if grep -qv '^{"record":' "$work/out"; then
    echo "$*: standard output holds more than records:"; grep -v '^{"record":' "$work/out"
    failed=1
  fi
  if ! grep -q '"printed":\[">> ASSERTION FAILED' "$work/out"; then
    echo "$*: the module's lines are not in the records"; failed=1
  fi
}

# refused WHY ARGS...: one line on standard error that says WHY, and nothing on standard output.
refused() {
  local why=$1
  shift
  if [ -s "$work/out" ]; then
    echo "$*: refused, yet wrote on standard output:"; cat "$work/out"; failed=1
  fi
  if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q -- "^kevhost: error: $why" "$work/err"; then
    echo "$*: expected one line '$why', standard error:"; cat "$work/err"; failed=1
  fi
}

mkdir "$work/tmp"
run 0 "$work/tmp" run --dev-stage --json "$scene"
records "run in $work/tmp"

commands=("run --dev-stage --json" "run --dev-stage")
$windows || commands+=("sweep --dev-stage")
# A path below a file, and a folder that is not there: unusable for any
# user, root included (who may write into a read-only folder).
for value in /dev/null/tmp "$work/none"; do
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # the command's words
    run 1 "$value" $command "$scene"
    shown=$value
    $windows && shown="Z:${value//\//\\}"
    refused "the module's standard output cannot be captured: no file can be made in ${shown//\\/\\\\}" \
      "$folder=$value $command"
  done
done

# A capture file that takes no byte (files may grow by none: the limit a
# full disk sets, without one), the signal such a write raises ignored.
# Only kevhost has the limit: what it writes goes through pipes.
if ! $windows; then
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # the command's words
    (
      trap '' XFSZ
      sh -c 'ulimit -f 0 && exec "$@"' sh env TMPDIR="$work/tmp" "$kevhost" $command "$scene" \
        2>&1 1>&3 3>&- | cat >"$work/err"
      exit "${PIPESTATUS[0]}"
    ) 3>&1 | cat >"$work/out"
    status=${PIPESTATUS[0]}
    [ "$status" -eq 1 ] || { echo "$command, no room: exit status $status (expected 1)"; failed=1; }
    refused "what the module printed could not all be kept: the capture file in $work/tmp took no more: " \
      "$command, no room"
  done
fi
exit $failed
