#!/usr/bin/env bash
# The whole test suite: set-up, then the default and the sanitizer builds and
# the Windows cross build (its tests under Wine),
# each built with warnings as errors and tested with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in default sanitize windows; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
