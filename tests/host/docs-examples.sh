#!/usr/bin/env bash
# The docs' examples are files under docs/examples/, and what the docs show is
# what those files hold and what kevhost makes of them:
# - every fenced block of docs/*.md but those of commands and output (```sh,
#   ```text) follows a line "<!-- example: FILE [FILTER] -->" and holds,
#   value for value, what the jq FILTER (default ".") gives of FILE; a
#   "jsonl" block holds one whole record per line;
# - every scene docs/examples/NAME.json passes `kevhost check`; with
#   NAME.expected, `kevhost run NAME.json --expect NAME.expected` (extra
#   arguments from NAME.args) finds no difference; with NAME.fault.jsonl,
#   each of its records is one that `kevhost sweep NAME.json --json` prints;
#   with NAME.reduce (the arguments of a reduction), `kevhost reduce
#   NAME.json ARGUMENTS` writes NAME.reduced.json, byte for byte;
#   and `kevhost explore --scene NAME.json` finds nothing (where the build
#   starts child processes).
# Usage: docs-examples.sh KEVHOST SOURCE_DIR
set -uo pipefail
kevhost=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }

# Each fenced block as MARKER-LINE-NUMBER, FILE, FILTER, LANGUAGE and its text,
# written to $work/blocks/DOC-N.{meta,text}.
mkdir "$work/blocks"
for doc in "$source"/docs/*.md; do
  awk -v out="$work/blocks/$(basename "$doc" .md)" -v doc="${doc#"$source"/}" '
    /^<!-- example: .* -->$/ { marker = $0; markerLine = NR; next }
    /^```/ && !inside {
      inside = 1
      language = substr($0, 4)
      # A block of commands or of what a program prints (```sh, ```text)
      # is not an example of docs/examples/.
      example = language == "" || language == "json" || language == "jsonl"
      if (!example) { marker = ""; next }
      n++
      text = out "-" n ".text"
      printf "" >text
      if (marker == "" || markerLine != NR - 1) { print doc ":" NR ": a fenced block without an example marker" >(out "-" n ".meta"); next }
      sub(/^<!-- example: /, "", marker); sub(/ -->$/, "", marker)
      file = marker; filter = "."
      if (index(marker, " ")) { file = substr(marker, 1, index(marker, " ") - 1); filter = substr(marker, index(marker, " ") + 1) }
      printf "%s\t%s\t%s\t%s\n", doc ":" NR, file, filter, language >(out "-" n ".meta")
      marker = ""
      next
    }
    /^```/ && inside { inside = 0; next }
    inside && example { print >>text }
  ' "$doc"
done

blocks=0
for meta in "$work"/blocks/*.meta; do
  [ -e "$meta" ] || continue
  blocks=$((blocks + 1))
  IFS=$'\t' read -r place file filter language <"$meta"
  if [ -z "$file" ]; then fail "$place"; continue; fi
  text=${meta%.meta}.text
  [ -f "$source/$file" ] || { fail "$place: $file does not exist"; continue; }
  if [ "$language" = jsonl ]; then
    while IFS= read -r line; do
      [ -z "$line" ] || jq -e . >/dev/null 2>&1 <<<"$line" || fail "$place: not one record per line: $line"
    done <"$text"
  fi
  if ! jq -S . <"$text" >"$work/shown" 2>"$work/error"; then
    fail "$place: the block is not JSON: $(cat "$work/error")"
    continue
  fi
  jq -S "$filter" <"$source/$file" >"$work/held" || { fail "$place: jq $filter $file failed"; continue; }
  diff -u "$work/held" "$work/shown" >"$work/diff" ||
    fail "$place: the block differs from $filter of $file (- the file, + the block):
$(cat "$work/diff")"
done
[ "$blocks" -gt 0 ] || fail "no fenced block found in docs/*.md"

cd "$source/docs/examples" || exit 1
for scene in *.json; do
  name=${scene%.json}
  "$kevhost" check "$scene" >"$work/out" 2>&1 || fail "kevhost check $scene: $(cat "$work/out")"
  if [ -f "$name.expected" ]; then
    args=()
    [ -f "$name.args" ] && read -r -a args <"$name.args"
    "$kevhost" run "$scene" --expect "$name.expected" "${args[@]}" >"$work/out" 2>&1 ||
      fail "kevhost run $scene --expect $name.expected ${args[*]}: $(cat "$work/out")"
  fi
  if [ -f "$name.fault.jsonl" ]; then
    "$kevhost" sweep "$scene" --json | jq -S -c . >"$work/faults"
    while IFS= read -r record; do
      grep -qxF -- "$(jq -S -c . <<<"$record")" "$work/faults" ||
        fail "kevhost sweep $scene --json prints no record $record"
    done <"$name.fault.jsonl"
  fi
  if [ -f "$name.reduce" ] && [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
    read -r -a args <"$name.reduce"
    "$kevhost" reduce "$scene" "${args[@]}" -o "$work/reduced.json" 2>"$work/out" ||
      fail "kevhost reduce $scene ${args[*]}: $(cat "$work/out")"
    cmp -s "$work/reduced.json" "$name.reduced.json" ||
      fail "kevhost reduce $scene ${args[*]} does not write $name.reduced.json: $(diff "$work/reduced.json" "$name.reduced.json")"
  fi
  if [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
    "$kevhost" explore --scene "$scene" -o "$work/explored" >"$work/out" 2>&1 ||
      fail "kevhost explore --scene $scene: $(cat "$work/out")"
  fi
done
exit $failed
