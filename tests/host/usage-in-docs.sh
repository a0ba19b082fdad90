#!/usr/bin/env bash
# The host's page and the usage agree: docs/host.md shows `kevhost --help` as
# it prints, and names every option of every command.
# Usage: usage-in-docs.sh KEVHOST PAGE
set -uo pipefail
kevhost=$1 page=$2
failed=0
# The fenced block after the line "<!-- kevhost --help -->".
shown=$(awk '/^<!-- kevhost --help -->$/ {on = 1; next} on && /^```/ {if (inside) exit; inside = 1; next} inside' "$page")
if ! diff -u <(printf '%s\n' "$shown") <("$kevhost" --help); then
  echo "$page's kevhost --help differs from the program's (above)"
  failed=1
fi
for command in run check render registrations sweep report reduce explore; do
  for option in $("$kevhost" help "$command" | grep -Eo -- '(^| |,)--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -q -- "$option" "$page" || { echo "$page does not name $command's option $option"; failed=1; }
  done
done
exit $failed
