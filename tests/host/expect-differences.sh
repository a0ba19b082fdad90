#!/usr/bin/env bash
# Runs a scene, from its folder as the golden tests do, against expected
# JSON Lines that differ from its output, and checks that kevhost --expect
# exits with status 1 and prints exactly the expected account of the
# records that differ.
# Usage: expect-differences.sh KEVHOST SCENE EXPECTED DIFF
set -uo pipefail
kevhost=$1 scene=$2 expected=$3 diff=$4
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
(cd "$(dirname "$scene")" && "$kevhost" run "$(basename "$scene")" --expect "$expected") >"$actual"
status=$?
failed=0
if [ "$status" -ne 1 ]; then echo "exit status $status, expected 1"; failed=1; fi
diff -u "$diff" "$actual" || failed=1
exit $failed
