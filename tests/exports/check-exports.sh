#!/usr/bin/env bash
# Compares the dynamic symbols a library defines with the committed list.
# Usage: check-exports.sh LIBRARY EXPECTED-LIST
set -euo pipefail
lib=$1 expected=$2
# Symbols the toolchain itself adds to every shared library.
toolchain='^(_init|_fini|__bss_start|_edata|_end)$'
actual=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -Ev "$toolchain" | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$actual"); then
  echo "The exports of $lib differ from $expected (- expected, + actual)." >&2
  exit 1
fi
echo "exports match: $(echo "$actual" | wc -l) symbols"
