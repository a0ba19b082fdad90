#!/usr/bin/env bash
# Installs the build into a fresh prefix, then builds and runs a consumer of
# the installed package found the way the consumer says: `cmake` with
# find_package, or `pkg-config`, with the compiler, compiler flags and linker
# flags of the build under test (a build with the sanitizers installs
# libraries that only a program built with them can load).
# usage: install-and-consume.sh cmake|pkg-config BUILD_DIR COMPILER [CXXFLAGS [LDFLAGS]]
set -euo pipefail
how=$1 build=$2 compiler=$3 cxxflags=${4:-} ldflags=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
if [ -n "$(find "$prefix" -type f -name '*.so*' -exec readelf -d {} \; | grep -E 'R(UN)?PATH' | grep -v 'ORIGIN')" ]; then
  echo "an installed library keeps a build-tree RUNPATH"; exit 1
fi

case "$how" in
  cmake)
    cmake -S "$here/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
          -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$cxxflags" \
          -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
    cmake --build "$work/consumer" >/dev/null
    module=$(find "$prefix" -name 'libQORDfuKEVUI.so.1')
    "$work/consumer/consumer" "$module"
    ;;
  pkg-config)
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    read -r -a cflags <<<"$(pkg-config --cflags QORDfuKEVUI)"
    read -r -a libs <<<"$(pkg-config --libs QORDfuKEVUI)"
    read -r -a extra_cxx <<<"$cxxflags"
    read -r -a extra_ld <<<"$ldflags"
    libdir=$(pkg-config --variable=libdir QORDfuKEVUI)
    "$compiler" -std=c++17 "${extra_cxx[@]}" "${cflags[@]}" "$here/consumer/main.cpp" \
                "${extra_ld[@]}" "${libs[@]}" -ldl -Wl,-rpath,"$libdir" -o "$work/consumer"
    "$work/consumer" "$(pkg-config --variable=module QORDfuKEVUI)"
    ;;
  *) echo "usage: $0 cmake|pkg-config BUILD_DIR COMPILER [CXXFLAGS [LDFLAGS]]"; exit 2 ;;
esac
