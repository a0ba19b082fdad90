#!/usr/bin/env bash
# Installs the build into a fresh prefix, then builds and runs the consumers
# of the installed package, found the way the consumer says: `cmake` with
# find_package, or `pkg-config`, with the compiler, compiler flags and linker
# flags of the build under test (a build with the sanitizers installs
# libraries that only a program built with them can load). One consumer loads
# the module as the platform does; the other, as a client module, links it
# and constructs a tooltip item.
# A cross build names its toolchain file in QOR_TOOLCHAIN_FILE and the
# command that runs its programs in QOR_EMULATOR (Wine, for Windows): the
# consumer is built with the one and run with the other, the prefix's bin/
# on its DLL path.
# usage: install-and-consume.sh cmake|pkg-config BUILD_DIR COMPILER [CXXFLAGS [LDFLAGS]]
set -euo pipefail
how=$1 build=$2 compiler=$3 cxxflags=${4:-} ldflags=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
toolchain=${QOR_TOOLCHAIN_FILE:-}
read -r -a run <<<"${QOR_EMULATOR:-}"
exe=""
[ -z "$toolchain" ] || exe=.exe
export WINEPATH=$prefix/bin

cmake --install "$build" --prefix "$prefix" >/dev/null
if [ -n "$(find "$prefix" -type f -name '*.so*' -exec readelf -d {} \; | grep -E 'R(UN)?PATH' | grep -v 'ORIGIN')" ]; then
  echo "an installed library keeps a build-tree RUNPATH"; exit 1
fi

case "$how" in
  cmake)
    # Cross, the package is found under the prefix as one more root.
    found=(-DCMAKE_PREFIX_PATH="$prefix")
    [ -z "$toolchain" ] ||
      found=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH=/)
    cmake -S "$here/consumer" -B "$work/consumer" "${found[@]}" \
          -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$cxxflags" \
          -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
    cmake --build "$work/consumer" >/dev/null
    module=$(find "$prefix" -name 'libQORDfuKEVUI.so.1' -o -name 'QORDfuKEVUI.dll')
    "${run[@]}" "$work/consumer/consumer$exe" "$module"
    "${run[@]}" "$work/consumer/tooltip_consumer$exe"
    ;;
  pkg-config)
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    read -r -a cflags <<<"$(pkg-config --cflags QORDfuKEVUI)"
    read -r -a libs <<<"$(pkg-config --libs QORDfuKEVUI)"
    read -r -a extra_cxx <<<"$cxxflags"
    read -r -a extra_ld <<<"$ldflags"
    libdir=$(pkg-config --variable=libdir QORDfuKEVUI)
    native=(-ldl -Wl,-rpath,"$libdir")
    [ -z "$toolchain" ] || native=()
    "$compiler" -std=c++17 "${extra_cxx[@]}" "${cflags[@]}" "$here/consumer/main.cpp" \
                "$here/consumer/LoadModule.cpp" "${extra_ld[@]}" "${libs[@]}" "${native[@]}" \
                -o "$work/consumer$exe"
    "${run[@]}" "$work/consumer$exe" "$(pkg-config --variable=module QORDfuKEVUI)"
    "$compiler" -std=c++17 "${extra_cxx[@]}" "${cflags[@]}" "$here/consumer/Tooltip.cpp" \
                "${extra_ld[@]}" "${libs[@]}" "${native[@]}" -o "$work/tooltip_consumer$exe"
    "${run[@]}" "$work/tooltip_consumer$exe"
    ;;
  *) echo "usage: $0 cmake|pkg-config BUILD_DIR COMPILER [CXXFLAGS [LDFLAGS]]"; exit 2 ;;
esac
