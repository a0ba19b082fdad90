#!/usr/bin/env bash
# No input is read without a bound: an endless one (/dev/zero, as a file or
# on standard input) is refused at its first NUL byte at once, and a scene
# larger than --max-scene-size is refused with its own message, whether its
# size is known beforehand (a file) or not (a pipe). Every refusal is bad
# input, exit status 2. A named pipe is read like standard input.
# Usage: input-bounds.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
size=$(wc -c <"$scene")

# expect STATUS STDERR-PATTERN [COMMAND...]: the command, given 10 s at most.
expect() {
  local status=$1 pattern=$2
  shift 2
  timeout 10 "$@" >/dev/null 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$status" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; }; then
    echo "$*: exit status $got (expected $status), standard error:"; cat "$work/err"; failed=1
  fi
}

nul="1:1: error: malformed JSON: a NUL byte"
# The Windows build (KEVHOST_SYSTEM=windows) has no /dev/zero to open; its
# standard input can be one.
if [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
  expect 2 "^/dev/zero:$nul$" "$kevhost" check /dev/zero
  expect 2 "^/dev/zero:$nul$" "$kevhost" run /dev/zero
fi
expect 2 "^<stdin>:$nul$" sh -c '"$1" run - </dev/zero' sh "$kevhost"
# A file ends at its first NUL byte too, as standard input does. (Not named
# nul.json: on Windows that name is the null device's.)
printf '{"objects": []}\0{"junk' >"$work/holds-nul.json"
expect 2 "^$work/holds-nul.json:1:16: error: malformed JSON: a NUL byte$" \
  "$kevhost" check "$work/holds-nul.json"
expect 2 "^<stdin>:1:16: error: malformed JSON: a NUL byte$" \
  sh -c '"$1" check - <"$2"' sh "$kevhost" "$work/holds-nul.json"
# A named pipe is read as its writer sends it (a regular file is mapped instead).
if [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
  mkfifo "$work/fifo"
  cat "$scene" >"$work/fifo" &
  expect 0 "" "$kevhost" check "$work/fifo"
  kill $! 2>/dev/null
  wait
fi

larger="error: the scene is larger than $((size - 1)) bytes (--max-scene-size raises the limit)"
expect 2 "^$scene: $larger$" "$kevhost" --max-scene-size $((size - 1)) check "$scene"
expect 2 "^<stdin>: $larger$" sh -c '"$1" check --max-scene-size "$2" - <"$3"' \
  sh "$kevhost" $((size - 1)) "$scene"
expect 2 "^<stdin>: $larger$" sh -c 'cat "$3" | "$1" check --max-scene-size "$2" -' \
  sh "$kevhost" $((size - 1)) "$scene"
# A scene of exactly the limit is read, and units count in 1024s.
expect 0 "" "$kevhost" --max-scene-size "$size" check "$scene"
expect 0 "" sh -c 'cat "$3" | "$1" --max-scene-size "$2" check -' sh "$kevhost" "$size" "$scene"
expect 2 "larger than 1024 bytes" "$kevhost" --max-scene-size 1K check "$scene"
for size in 1.5K -1 1X K 1bk 99999999999999999999; do
  expect 2 "^kevhost: error: --max-scene-size is a size in bytes, or with a unit (K, M, G), not '$size'" \
    "$kevhost" --max-scene-size="$size" check "$scene"
done
expect 2 "larger than 2048 bytes" "$kevhost" --max-scene-size 2kib check "$scene"
# The largest size there is reads the scene, in the time given.
expect 0 "" "$kevhost" --max-scene-size 18446744073709551615 check "$scene"
exit $failed
