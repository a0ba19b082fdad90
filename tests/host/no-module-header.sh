#!/usr/bin/env bash
# The host reaches the module through dlopen and its exported names alone:
# no source of the host includes a header of the module.
# Usage: no-module-header.sh HOST_DIR MODULE_HEADERS_DIR
set -uo pipefail
host=$1 headers=$2
failed=0
for header in "$headers"/*.h; do
  name=$(basename "$header")
  if grep -rn --include='*.cpp' --include='*.h' --include='*.in' "#include \"$name\"" "$host"; then
    echo "the host includes the module's $name"
    failed=1
  fi
done
exit $failed
