#!/usr/bin/env bash
# Runs kevhost on a scene, from the scene's folder so that the records name
# it as written there, and compares its JSON Lines with the expected ones
# with kevhost's own --expect; then checks that check finds the scene sound
# and that render writes its picture whole. Extra kevhost arguments come
# from SCENE's .args file (render takes them but --trace).
# Usage: run-scene.sh KEVHOST SCENE EXPECTED
set -euo pipefail
kevhost=$1 scene=$2 expected=$3
args=()
[ -f "${scene%.json}.args" ] && read -r -a args <"${scene%.json}.args"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$scene")"
name=$(basename "$scene")
"$kevhost" run "$name" --expect "$expected" "${args[@]}"
"$kevhost" check "$name" >"$work/check" || { echo "check $name:"; cat "$work/check"; exit 1; }
drawn=()
for arg in "${args[@]}"; do [ "$arg" = --trace ] || drawn+=("$arg"); done
"$kevhost" render "$name" -o "$work/picture.svg" "${drawn[@]}"
grep -q '</svg>' "$work/picture.svg" || { echo "render $name: no whole picture"; exit 1; }
