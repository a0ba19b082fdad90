#!/usr/bin/env bash
# Runs a scene, from its folder as the golden tests do, against expected
# JSON Lines that differ from its output, and checks that kevhost --expect
# exits with status 1 and prints exactly the expected account of the
# records that differ: a diagnostic at the expected file's line for each,
# and below it each place that differs.
# Usage: expect-differences.sh KEVHOST SCENE EXPECTED DIFF
set -uo pipefail
kevhost=$1 scene=$2 expected=$3 diff=$4
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# The expected file named from the scene's folder, as the diagnostics then name it.
expected=$(realpath --relative-to="$(dirname "$scene")" "$expected")
(cd "$(dirname "$scene")" && "$kevhost" run "$(basename "$scene")" --expect "$expected") >"$actual"
status=$?
failed=0
if [ "$status" -ne 1 ]; then echo "exit status $status, expected 1"; failed=1; fi
diff -u "$diff" "$actual" || failed=1
exit $failed
