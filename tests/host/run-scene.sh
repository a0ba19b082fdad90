#!/usr/bin/env bash
# Runs kevhost on a scene with --json, from the scene's folder so that the
# records name it as written there, and compares the output with the
# expected JSON Lines. Extra kevhost arguments come from SCENE's .args file.
# Usage: run-scene.sh KEVHOST JSONL_EQUAL SCENE EXPECTED
set -euo pipefail
kevhost=$1 compare=$2 scene=$3 expected=$4
args=()
[ -f "${scene%.json}.args" ] && read -r -a args <"${scene%.json}.args"
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
(cd "$(dirname "$scene")" && "$kevhost" run "$(basename "$scene")" --json "${args[@]}") >"$actual"
"$compare" "$expected" "$actual"
