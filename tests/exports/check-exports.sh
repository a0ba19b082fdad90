#!/usr/bin/env bash
# Compares the names a library exports with the committed list: the dynamic
# symbols an ELF library defines, or, given the target's objdump, the names
# in a DLL's export table.
# Usage: check-exports.sh LIBRARY EXPECTED-LIST [OBJDUMP]
set -euo pipefail
lib=$1 expected=$2 objdump=${3:-}
if [ -z "$objdump" ]; then
  # Symbols the toolchain itself adds to every shared library.
  toolchain='^(_init|_fini|__bss_start|_edata|_end)$'
  actual=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -Ev "$toolchain" | LC_ALL=C sort)
  wanted=$(LC_ALL=C sort "$expected")
else
  # The name table follows its heading, one "[ordinal] name" a line, up to a
  # blank line. A DLL exports no type-information names (_ZTS): each user
  # keeps its own copy, and MinGW compares types by their names' text.
  actual=$("$objdump" -p "$lib" |
           awk '/^\[Ordinal\/Name Pointer\] Table/ {on = 1; next} on && NF == 0 {on = 0} on {print $NF}' |
           LC_ALL=C sort)
  wanted=$(grep -v '^_ZTS' "$expected" | LC_ALL=C sort)
fi
if ! diff -u <(echo "$wanted") <(echo "$actual"); then
  echo "The exports of $lib differ from $expected (- expected, + actual)." >&2
  exit 1
fi
echo "exports match: $(echo "$actual" | wc -l) symbols"
