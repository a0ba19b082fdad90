#!/usr/bin/env bash
# The binary interface of an installed shared library, as abidw reads it from
# the build's debug information: only the types that the installed headers
# define, without what is no one's contract (not-a-contract.suppr), and
# without paths, source lines or parameter names, and in an order of its own
# (canonical-order.awk), so that the description is the same from any
# checkout of the same sources.
#
# usage: abi.sh write|check LIBRARY BASELINE BUILD_DIR INCLUDE_DIR
#   write  writes the library's baseline anew. While the SONAME stays what the
#          baseline records, the new description may only add to the old one:
#          anything else is a break, which needs the SOVERSION raised first.
#   check  compares the library with its baseline: the SONAME, then abidiff.
# BUILD_DIR is installed into a scratch prefix for its headers, which are
# then found under INCLUDE_DIR (relative to the prefix). ABIDW and ABIDIFF
# name the tools (default: from PATH).
set -euo pipefail
mode=$1 lib=$2 baseline=$3 build=$4 includedir=$5
abidw=${ABIDW:-abidw} abidiff=${ABIDIFF:-abidiff}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
headers=$work/prefix/$includedir
[ -d "$headers" ] || { echo "no installed headers in $headers" >&2; exit 1; }

describe() {  # LIBRARY OUT
  "$abidw" --headers-dir "$headers" --drop-private-types --exported-interfaces-only \
           --suppressions "$here/not-a-contract.suppr" --no-corpus-path --no-comp-dir-path \
           --no-show-locs --short-locs --no-parameter-names --type-id-style hash \
           --out-file "$work/unordered.abi" "$1"
  LC_ALL=C awk -f "$here/canonical-order.awk" "$work/unordered.abi" >"$2"
}

soname_of() {  # DESCRIPTION
  sed -n "s/^<abi-corpus .*soname='\([^']*\)'.*/\1/p" "$1"
}

# abidiff's status: 0 the same; bit 1 an error of its own, bit 2 a usage
# error; otherwise the interfaces differ (bit 4, bit 8 when incompatible).
compare() {  # OLD NEW REPORT [OPTION...]
  local old=$1 new=$2 report=$3 status=0
  shift 3
  "$abidiff" "$@" "$old" "$new" >"$report" 2>&1 || status=$?
  if ((status & 3)); then
    cat "$report" >&2
    echo "abidiff could not compare $old with $new (status $status)" >&2
    exit 1
  fi
  return "$status"
}

describe "$lib" "$work/built.abi"
soname=$(soname_of "$work/built.abi")
[ -n "$soname" ] || { echo "$lib records no SONAME" >&2; exit 1; }

case "$mode" in
  write)
    if [ -f "$baseline" ] && [ "$(soname_of "$baseline")" = "$soname" ] &&
       ! compare "$baseline" "$work/built.abi" "$work/report" --no-added-syms; then
      cat "$work/report"
      echo "$lib changes more than it adds to $baseline under the same SONAME $soname."
      echo "That breaks callers built against it: raise the SOVERSION (the project's major"
      echo "version) and say so in CHANGELOG.md, then write the baseline again."
      exit 1
    fi
    cp "$work/built.abi" "$baseline"
    echo "wrote $baseline ($soname)"
    ;;
  check)
    [ -f "$baseline" ] || { echo "no baseline $baseline: build the target abi-baseline" >&2; exit 1; }
    recorded=$(soname_of "$baseline")
    if [ "$recorded" != "$soname" ]; then
      echo "$lib has the SONAME $soname, its baseline $baseline records $recorded:"
      echo "write the baseline again with the build target abi-baseline."
      exit 1
    fi
    if ! compare "$baseline" "$work/built.abi" "$work/report"; then
      cat "$work/report"
      echo "The binary interface of $lib differs from $baseline (abidiff's report above)."
      echo "If the change is meant: an addition raises the minor version, anything else is a"
      echo "break and raises the SOVERSION; say it in CHANGELOG.md and build abi-baseline."
      exit 1
    fi
    echo "$lib matches $baseline ($soname)"
    ;;
  *)
    echo "usage: $0 write|check LIBRARY BASELINE BUILD_DIR INCLUDE_DIR" >&2
    exit 2
    ;;
esac
