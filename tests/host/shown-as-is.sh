#!/usr/bin/env bash
# Text from a scene is shown as it is, on its own line: ids holding a line
# break, a right-to-left override or a NUL come out escaped (\n, \u202E,
# \x00) in the table, the sweep, the picture, the page and the messages, so
# that none forges a line or turns the text around; JSON Lines escape as
# JSON does. The page keeps a cell's lines apart as lines.
# Usage: shown-as-is.sh KEVHOST
set -uo pipefail
kevhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$*"; failed=1; }

cat >scene.json <<'EOF'
{"objects": [
  {"id": "a\nkevhost: fake", "type": "QORTPSView", "data": {"QORITPSView": {"low": [10, 10], "high": [60, 40]}}},
  {"id": "b\u202Eevil", "type": "QORTPSView", "data": {"QORITPSView": {"low": [70, 10], "high": [120, 40]}}},
  {"id": "c\u0000d", "type": "QORTPSView", "data": {"QORITPSView": {"low": [130, 10], "high": [180, 40]}}},
  {"id": "notes", "type": "QORPLMDocument",
   "data": {"QORIPLMDmtDocument": {"storedPath": "/plm/notes.pdf", "pathState": 1, "resolvedPath": "/vault/notes.pdf"}}}],
 "tooltips": [{"id": "tip", "kind": "document", "title": "Notes", "linkText": "notes.pdf", "link": "notes"}],
 "requests": [
  {"object": "a\nkevhost: fake", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox"},
  {"object": "b\u202Eevil", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox"},
  {"object": "c\u0000d", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox"},
  {"object": "tip", "interface": "QORI3DMTooltipItemLink", "operation": "OpenLink"}]}
EOF
override=$'\u202E'

# Each output holds the three ids escaped, and neither a forged line nor the override.
shown() {
  local what=$1 file=$2
  grep -q '^kevhost: fake' "$file" && fail "$what: an id forged a line of its own"
  grep -qF "$override" "$file" && fail "$what: the right-to-left override is shown raw"
  for id in 'a\nkevhost: fake' 'b\u202Eevil' 'c\x00d'; do
    grep -qF -- "$id" "$file" || fail "$what: no $id"
  done
}
"$kevhost" run scene.json >table 2>&1 || fail "run: exit status $?"
shown "the table" table
"$kevhost" render scene.json -o picture.svg || fail "render: exit status $?"
shown "the picture" picture.svg
"$kevhost" report scene.json -o page.html || fail "report: exit status $?"
shown "the page" page.html
"$kevhost" sweep scene.json --request 2 >sweep 2>&1 || fail "sweep: exit status $?"
grep -qF 'b\u202Eevil' sweep || fail "the sweep: no b\\u202Eevil"
grep -qF "$override" sweep && fail "the sweep: the right-to-left override is shown raw"

# JSON Lines escape as JSON does, and read back to the ids themselves.
"$kevhost" run scene.json --json >lines || fail "run --json: exit status $?"
[ "$(jq -r 'select(.request == 1) | .object' lines)" = $'a\nkevhost: fake' ] || fail "run --json: the first id does not read back"
[ "$(jq -c 'select(.request == 3) | .object' lines)" = '"c\u0000d"' ] || fail "run --json: the NUL is not \\u0000"

# A message quoting a missing id holds it escaped, on one line.
sed 's/"object": "tip"/"object": "x\\nkevhost: fake\\" in the scene"/' scene.json >bad.json
"$kevhost" run bad.json 2>message
[ $? -eq 2 ] || fail "a missing id: exit status not 2"
[ "$(wc -l <message)" -eq 1 ] || { fail "a missing id: the message is not one line:"; cat message; }
grep -qF '"x\nkevhost: fake" in the scene" in the scene' message || { fail "a missing id: not quoted escaped:"; cat message; }

# The page keeps the two effects of the link's opening as two lines of one cell.
grep -q 'ResolveFilePath /plm/notes.pdf mode=0?' page.html && fail "the page joins a cell's lines with '?'"
grep -A1 'ResolveFilePath /plm/notes.pdf mode=0$' page.html | grep -q '^QORImmDocViewerServices::OpenFileInEditor /vault/notes.pdf' ||
  fail "the page does not keep the effects' lines apart"
exit $failed
