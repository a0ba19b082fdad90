#!/usr/bin/env bash
# File names beyond ASCII, as the command line gives them (UTF-8): a scene
# so named runs and its records name it as given, an -o target so named
# receives the picture and the page, and a message names a missing one. The
# same of a module in a folder so named, given by --module or by
# $QOR_KEV_MODULE (on Windows read wide, as the arguments are).
# Usage: non-ascii-names.sh KEVHOST SCENE MODULE
set -uo pipefail
kevhost=$1 scene=$2 module=$3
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
mkdir "Modul-ä-図"
cp "$module" "Modul-ä-図/"
moved="$work/Modul-ä-図/$(basename "$module")"
header="^#	class or interface	"
"$kevhost" registrations --module "$moved" >out 2>err && grep -q "$header" out ||
  { fail "--module $moved: not loaded:"; cat err; }
QOR_KEV_MODULE=$moved "$kevhost" registrations >out 2>err && grep -q "$header" out ||
  { fail "QOR_KEV_MODULE=$moved: not loaded:"; cat err; }
QOR_KEV_MODULE="$work/fehlt-é-図/$(basename "$module")" "$kevhost" registrations 2>err
grep -qF "$work/fehlt-é-図/$(basename "$module"): error: cannot load the module: " err ||
  { fail "a missing module's message does not name it as given:"; cat err; }
leftovers=$(find . -name '.*' ! -name . | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files left: $(find . -name '.*' ! -name .)"
exit $failed
