#!/usr/bin/env bash
# Runs a command and compares its standard output with an expected file.
# Usage: compare-output.sh EXPECTED COMMAND [ARGS...]
set -euo pipefail
expected=$1; shift
diff -u "$expected" <("$@")
