#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine; does nothing for
# packages already there.
set -euo pipefail
# chromium: the tests render kevhost's report page in it, headless. abigail-tools:
# abidw and abidiff, which describe and compare the libraries' binary interface.
# jq: the docs' examples are compared with their files value by value.
# The windows preset: the MinGW-w64 cross compiler and binutils, Wine to run
# what it builds, and GoogleTest's sources (googletest) to build it for Windows.
# libsimdjson-dev, rapidjson-dev: the benchmarks' parses of a scene beside kevhost;
# valgrind: their instruction counts (callgrind), which a busy machine cannot move.
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev clang
          libclang-rt-14-dev binutils pkg-config libcli11-dev chromium clang-format
          abigail-tools jq g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 googletest
          libsimdjson-dev rapidjson-dev valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
