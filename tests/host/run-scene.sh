#!/usr/bin/env bash
# Runs kevhost on a scene, from the scene's folder so that the records name
# it as written there, and compares its JSON Lines with the expected ones
# with kevhost's own --expect. Extra kevhost arguments come from SCENE's
# .args file.
# Usage: run-scene.sh KEVHOST SCENE EXPECTED
set -euo pipefail
kevhost=$1 scene=$2 expected=$3
args=()
[ -f "${scene%.json}.args" ] && read -r -a args <"${scene%.json}.args"
cd "$(dirname "$scene")"
"$kevhost" run "$(basename "$scene")" --expect "$expected" "${args[@]}"
