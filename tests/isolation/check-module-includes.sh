#!/usr/bin/env bash
# Compiles every module source with the platform's contracts and the
# module's own headers as the only include folders, so that a source that
# reaches the stand-in's model or its checks fails here by name. Leading
# -D options are passed to the compiler: -DQOR_VAR_EXPLICIT_QUERY=1 removes
# the handles' implicit query (QORVar.h), so that a source that queries
# without QORQuery fails.
# usage: check-module-includes.sh [-DNAME[=VALUE]...] COMPILER SOURCE_DIR INCLUDE_DIR...
set -uo pipefail
defines=()
while [ $# -gt 0 ] && [[ $1 == -D* ]]; do
  defines+=("$1")
  shift
done
compiler=$1 sources=$2
shift 2
includes=()
for dir in "$@"; do includes+=(-I "$dir"); done
against="the contracts alone${defines[*]:+ with ${defines[*]}}"
failed=0
for source in "$sources"/*.cpp; do
  if ! out=$("$compiler" -std=c++17 -fsyntax-only "${defines[@]}" "${includes[@]}" "$source" 2>&1); then
    failed=1
    missing=$(grep -o "fatal error: [^:]*: No such file" <<<"$out" | sed 's/fatal error: //; s/: No such file//')
    if [ -n "$missing" ]; then
      echo "$(basename "$source") reaches $missing, which is not a platform contract"
    else
      echo "$(basename "$source") does not compile against $against:"
      echo "$out" | head -20
    fi
  fi
done
[ "$failed" -eq 0 ] && echo "every module source compiles against $against"
exit "$failed"
