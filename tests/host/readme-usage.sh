#!/usr/bin/env bash
# The README and the usage agree: the README shows `kevhost --help` as it
# prints, and names every option of every command.
# Usage: readme-usage.sh KEVHOST README
set -uo pipefail
kevhost=$1 readme=$2
failed=0
# The fenced block after the line "<!-- kevhost --help -->".
shown=$(awk '/^<!-- kevhost --help -->$/ {on = 1; next} on && /^```/ {if (inside) exit; inside = 1; next} inside' "$readme")
if ! diff -u <(printf '%s\n' "$shown") <("$kevhost" --help); then
  echo "the README's kevhost --help differs from the program's (above)"
  failed=1
fi
for command in run check render registrations sweep report; do
  for option in $("$kevhost" help "$command" | grep -Eo -- '(^| |,)--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -q -- "$option" "$readme" || { echo "the README does not name $command's option $option"; failed=1; }
  done
done
exit $failed
