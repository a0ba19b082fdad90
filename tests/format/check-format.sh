#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says,
# naming each such file.
# usage: check-format.sh SOURCE_DIR [CLANG_FORMAT]
set -uo pipefail
cd "$1" || exit 2
clang_format=${2:-clang-format}
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git work tree: the tracked files cannot be listed"; exit 2
fi
"$clang_format" --version >/dev/null || { echo "no $clang_format to check with"; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# One run over every file: each file that differs gets "FILE:LINE:COL: error".
mapfile -t unformatted < <("$clang_format" --dry-run --Werror "${files[@]}" 2>&1 |
                           grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u)
if ((${#unformatted[@]})); then
  echo "not formatted (run: clang-format -i FILE):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files formatted"
