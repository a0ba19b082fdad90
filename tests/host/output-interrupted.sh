#!/usr/bin/env bash
# A page cut short as it is written leaves nothing behind: SIGINT or SIGTERM
# while the new file is written beside its target ends kevhost as the
# signal does (status 128 + its number) once that file is removed, the
# target as it was; a write past the file size limit (ulimit -f) is said,
# status 1, where SIGXFSZ ended kevhost. The page of many requests is some
# 30 MB, written in about 0.1 s: the signal is sent once the new file is
# there, and a try in which it came too late (the page was renamed, or
# kevhost had ended) is made again, a few times at most.
# Usage: output-interrupted.sh KEVHOST
set -uo pipefail
set -m  # signals reach the background kevhost as they would in the foreground
kevhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$*"; failed=1; }
leftovers() { find . -name '.page.html.*'; }

awk 'BEGIN {
  print "{\"objects\": [{\"id\": \"notes\", \"type\": \"QORPLMDocument\", \"data\": {\"QORIPLMDmtDocument\":"
  print "  {\"storedPath\": \"/plm/notes.pdf\", \"pathState\": 1, \"resolvedPath\": \"/vault/notes.pdf\"}}}],"
  print " \"tooltips\": [{\"id\": \"tip\", \"kind\": \"document\", \"title\": \"Notes\", \"linkText\": \"notes.pdf\", \"link\": \"notes\"}],"
  print " \"requests\": ["
  for (i = 1; i <= 100000; ++i)
    printf "  {\"object\": \"tip\", \"interface\": \"QORI3DMTooltipItemLink\", \"operation\": \"OpenLink\"}%s\n", i < 100000 ? "," : ""
  print "]}"
}' >many.json

# Sends SIGNAL to a report of many.json once its new file is there; answers
# 0 when the signal came while it was written, 1 when too late.
interrupt() {
  local signal=$1 number=$2
  echo old >page.html
  "$kevhost" report many.json -o page.html 2>err &
  local pid=$! temporary=()
  shopt -s nullglob
  while [ "${#temporary[@]}" -eq 0 ] && kill -0 "$pid" 2>/dev/null; do temporary=(.page.html.*); done
  shopt -u nullglob
  kill "-$signal" "$pid" 2>/dev/null
  wait "$pid"
  local status=$?
  [ -z "$(leftovers)" ] || { fail "SIG$signal: left behind: $(leftovers)"; rm -f .page.html.*; return 0; }
  [ "$status" -eq $((128 + number)) ] && [ "$(cat page.html)" = old ] && return 0
  grep -q '</html>' page.html || fail "SIG$signal: status $status, page.html neither old nor whole"
  return 1
}
for signal in INT:2 TERM:15; do
  tries=0
  until interrupt "${signal%:*}" "${signal#*:}"; do
    tries=$((tries + 1))
    [ "$tries" -lt 5 ] || { fail "SIG${signal%:*} never came while the page was written"; break; }
  done
done

echo old >page.html
(ulimit -f 1024 && exec "$kevhost" report many.json -o page.html) 2>err
status=$?
[ "$status" -eq 1 ] && grep -qx 'page.html: error: cannot write: File too large' err ||
  { fail "past the file size limit: status $status:"; cat err; }
[ "$(cat page.html)" = old ] || fail "past the file size limit: page.html was changed"
[ -z "$(leftovers)" ] || fail "past the file size limit: left behind: $(leftovers)"
exit $failed
