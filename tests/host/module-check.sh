#!/usr/bin/env bash
# Only the module is taken for the module: a library that filed no
# registration when it loaded and has none of the module's creation
# functions (a system library) is refused with exit status 1 by every
# command that loads the module, before any scene runs, also when the
# scene's tooltip items would need the module; an empty --module is a bad
# command line (status 2), not the host itself. Another build of the module,
# which the markup code does not link, runs until a tooltip item is wanted,
# and is then refused as the module's trouble (status 1), not the scene's.
# The module itself loads.
# Usage: module-check.sh KEVHOST MODULE OTHER_MODULE SCENES
set -uo pipefail
kevhost=$1 module=$2 other=$3 scenes=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }
cd "$scenes" || exit 1

# A library of the system's own: the mathematics on POSIX, the kernel's on Windows.
library=libm.so.6
[ "${KEVHOST_SYSTEM:-posix}" = windows ] && library=kernel32.dll
refused="$library: error: not the module: loading it filed no registration, and it has none of the module's creation functions"
for command in "run views.json" "run tooltips.json" "run tooltips.json --json" "check views.json" "registrations" \
               "render views.json -o $work/out.svg" "report tooltips.json -o $work/out.html" "sweep menus.json"; do
  # shellcheck disable=SC2086
  "$kevhost" --module "$library" $command >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "--module $library $command: exit status $status, expected 1"
  [ "$(cat "$work/err")" = "$refused" ] || { fail "--module $library $command said:"; cat "$work/err"; }
  [ -s "$work/out" ] && { fail "--module $library $command wrote:"; head -3 "$work/out"; }
done
[ -e "$work/out.svg" ] || [ -e "$work/out.html" ] && fail "a file was written with another library for the module"

"$kevhost" --module "" registrations >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--module '': exit status $status, expected 2"
grep -q "^kevhost: error: --module: the path is empty$" "$work/err" || { fail "--module '' said:"; cat "$work/err"; }
[ -s "$work/out" ] && fail "--module '' wrote on standard output"

"$kevhost" --module "$other" run menus.json >/dev/null 2>"$work/err" || { fail "another module, no tooltip: exit status $?"; cat "$work/err"; }
"$kevhost" --module "$other" run tooltips.json >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "another module, tooltips: exit status $status, expected 1"
grep -q "^[^ ]*QORMarkup[^ ]*: error: cannot load the markup code: it links another module than the one loaded$" "$work/err" ||
  { fail "another module, tooltips said:"; cat "$work/err"; }

"$kevhost" --module "$module" registrations >"$work/out" 2>"$work/err" || fail "the module itself: exit status $?"
[ -s "$work/err" ] && { fail "the module itself:"; cat "$work/err"; }
exit $failed
