#!/usr/bin/env bash
# Runs kevhost on a scene and compares its JSON Lines with the expected ones,
# with kevhost's own --expect. Extra kevhost arguments come from SCENE's
# .args file.
# Usage: run-scene.sh KEVHOST SCENE EXPECTED
set -euo pipefail
kevhost=$1 scene=$2 expected=$3
args=()
[ -f "${scene%.json}.args" ] && read -r -a args <"${scene%.json}.args"
"$kevhost" run "$scene" --expect "$expected" "${args[@]}"
