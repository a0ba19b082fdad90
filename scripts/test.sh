#!/usr/bin/env bash
# The whole test suite: set-up, then the default and the sanitizer builds,
# the ThreadSanitizer build of the host's threaded work and the Windows cross
# build (its tests under Wine), each configured, built with warnings as
# errors and tested by its workflow preset (CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --workflow --preset default
cmake --workflow --preset sanitize
cmake --workflow --preset tsan
cmake --workflow --preset windows
