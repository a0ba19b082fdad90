#!/usr/bin/env bash
# A build whose compiler flags of its own turn a sanitizer on (a packager's
# CMAKE_CXX_FLAGS) registers no ABI test, and its configuration says why: the
# sanitizer exports symbols of its own, which no baseline describes.
# usage: left-out-with-sanitizer.sh SOURCE_DIR COMPILER
set -euo pipefail
source=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_CXX_FLAGS=-fsanitize=address -DQOR_BUILD_HOST=OFF >"$work/configure.log"
registered=$(ctest --test-dir "$work/build" -N | sed -n 's/^ *Test *#[0-9]*: \(abi_.*\)/\1/p')
if [ -n "$registered" ]; then
  echo "a build with -fsanitize=address in CMAKE_CXX_FLAGS registers the ABI tests:" $registered
  exit 1
fi
if ! grep "No ABI check in this build: .*sanitizer" "$work/configure.log"; then
  echo "a build with -fsanitize=address in CMAKE_CXX_FLAGS does not say why it has no ABI test:"
  grep "ABI" "$work/configure.log"
  exit 1
fi
