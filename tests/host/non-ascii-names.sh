#!/usr/bin/env bash
# File names beyond ASCII, as the command line gives them (UTF-8): a scene
# so named runs and its records name it as given, an -o target so named
# receives the picture and the page, and a message names a missing one.
# Usage: non-ascii-names.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$*"; failed=1; }
named="Ansicht-äß-図面.json"
cp "$scene" "$named"

"$kevhost" run "$named" --json >records.jsonl || fail "run $named: exit status $?"
grep -q "\"scene\":\"$named\"" records.jsonl || fail "run $named: no record names the scene as given"
"$kevhost" render "$named" -o "Bild-ö-図.svg" || fail "render -o Bild-ö-図.svg: exit status $?"
grep -q '</svg>' "Bild-ö-図.svg" || fail "render: no picture in Bild-ö-図.svg"
"$kevhost" report "$named" -o "Seite-ü.html" || fail "report -o Seite-ü.html: exit status $?"
grep -q '</html>' "Seite-ü.html" || fail "report: no page in Seite-ü.html"
"$kevhost" run "fehlt-é.json" 2>err
grep -q "fehlt-é.json" err || { fail "a missing scene's message does not name it:"; cat err; }
leftovers=$(find . -name '.*' ! -name . | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files left: $(find . -name '.*' ! -name .)"
exit $failed
