#!/usr/bin/env bash
# The host's layers, from the bottom: system, text, scene, run, checks, output, cli.
# A file may include headers of its own layer and of the layers below it,
# never of one above; system headers of the operating system (<unistd.h>,
# <dlfcn.h>, <windows.h>, <sys/...>, any C header) are included only by the
# seams' implementations in system/posix/ and system/windows/; every
# source is in a layer; and no files include each other round a circle, a
# header and its source taken as one (A.cpp including B.h while B.cpp
# includes A.h is one): what a file builds on is built without it.
# Usage: check-layers.sh HOST_DIR
set -uo pipefail
host=$1
layers=(system text scene run checks output cli)
failed=0
edges=""  # "A B" per line: the unit A (a header with its source) includes a header of B

# The unit of each header of the host, by the name files include it by.
declare -A unit_of
while IFS= read -r header; do
  unit_of[${header##*/}]=${header%.h}
done < <(find "$host" -type f -name '*.h')

rank_of() {  # the rank of a layer folder, or nothing
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i"; done
}

# The layer whose folder holds this header, or nothing for one outside the host.
layer_of_header() {
  local layer
  for layer in "${layers[@]}"; do [ -f "$host/$layer/$1" ] && echo "$layer" && return; done
}

while IFS= read -r file; do
  relative=${file#"$host"/}
  layer=${relative%%/*}
  rank=$(rank_of "$layer")
  if [ -z "$rank" ] || [ "$layer" = "$relative" ]; then
    echo "host/$relative is in no layer (${layers[*]})"; failed=1; continue
  fi
  while IFS= read -r header; do
    [ -n "${unit_of[$header]:-}" ] && edges+="${file%%.*} ${unit_of[$header]}"$'\n'
    included=$(layer_of_header "$header")
    [ -n "$included" ] || continue
    if [ "$(rank_of "$included")" -gt "$rank" ]; then
      echo "host/$relative includes $header of $included/, a layer above $layer/"; failed=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  case $relative in system/posix/* | system/windows/*) continue ;; esac
  while IFS= read -r header; do
    echo "host/$relative includes <$header>: the operating system is reached only in host/system/posix/ and host/system/windows/"
    failed=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\.h\|csignal\)>.*/\1/p' "$file")
done < <(find "$host" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' \) | sort)
# tsort names the units of each circle it meets, one after the other, each
# including the next and the last the first.
if ! circles=$(printf '%s' "$edges" | tsort 2>&1 >/dev/null); then
  echo "host files include each other round a circle:"
  awk -v host="$host/" '
    /contains a loop/ { if (circle != "") print "  " circle " -> " first; circle = ""; next }
    { unit = "host/" substr($2, length(host) + 1)
      if (circle == "") { circle = unit; first = unit } else circle = circle " -> " unit }
    END { if (circle != "") print "  " circle " -> " first }' <<<"$circles"
  failed=1
fi
exit $failed
