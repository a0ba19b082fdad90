#!/usr/bin/env bash
# The main job: set-up, build, then the host loads the module and runs a scene
# (the default scene when given no arguments; any kevhost command otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kevhost QORDfuKEVUI >/dev/null
exec build/default/bin/kevhost "${@:-run}"
