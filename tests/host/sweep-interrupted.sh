#!/usr/bin/env bash
# ^C in the middle of a sweep: kevhost stops its processes, prints the runs
# done, whole, with a last line (the table) or record (--json) saying that
# the sweep was interrupted, exits with status 130, and leaves no process of
# its own behind; with workers forked and (KEVHOST_SWEEP_WORKERS=started)
# started anew, which the Windows build always starts, each named with the
# scene it sweeps.
# Usage: sweep-interrupted.sh KEVHOST
set -uo pipefail
kevhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }
# Enough requests that the sweep is far from done when it is interrupted,
# however fast each run ends: each of them is swept in 14 runs.
requests=6000 runs=$((requests * 14))
{
  echo '{"objects": [{"id": "notes", "type": "QORPLMDocument", "data": {"QORIPLMDmtDocument":'
  echo '  {"storedPath": "/plm/notes.pdf", "pathState": 1, "resolvedPath": "/vault/notes.pdf"}}}],'
  echo ' "tooltips": [{"id": "tip", "kind": "document", "title": "Notes", "linkText": "notes.pdf", "link": "notes"}],'
  echo ' "requests": ['
  for ((i = 1; i <= requests; ++i)); do
    echo "  ${separator-}{\"object\": \"tip\", \"interface\": \"QORI3DMTooltipItemLink\", \"operation\": \"OpenLink\"}"
    separator=,
  done
  echo ']}'
} >"$work/long.json"

# Runs the sweep with ARGS and interrupts it once its two workers are at
# their runs: forked, the sweep's two children (the unfaulted run before
# them is a child alone; a run that the world's return ends lives too short
# for a look to find it); started anew, the workers themselves.
workers_of() {
  if [ "${#engine[@]}" -gt 0 ]; then pgrep -f -- "--started-sweep-worker $work/long.json"; else pgrep -P "$1"; fi
}
interrupted_sweep() {
  env "${engine[@]}" "$kevhost" sweep "$work/long.json" -j 2 "$@" >"$work/out" 2>"$work/err" &
  local pid=$! tries=0
  until [ "$(workers_of "$pid" | wc -l)" -ge 2 ] || [ "$tries" -gt 600 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  kill -INT "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq 130 ] || fail "sweep $*: exit status $status, expected 130"
  if pgrep -f "$work/long.json" >/dev/null; then
    fail "sweep $*: processes left behind:"
    pgrep -af "$work/long.json"
  fi
}

engines=("" KEVHOST_SWEEP_WORKERS=started)
[ "${KEVHOST_SYSTEM:-posix}" = windows ] && engines=("")
for choice in "${engines[@]}"; do
  engine=()
  [ -n "$choice" ] && engine=("$choice")
  interrupted_sweep
  tail -n 1 "$work/out" | grep -Eq "^sweep interrupted: [0-9]+ of $runs runs done\$" ||
    fail "the table does not end saying the sweep was interrupted"
  grep -Eq '^ +all ' "$work/out" || fail "the interrupted table has no totals"
  [ "$failed" -eq 0 ] || { echo "--- table:"; tail -n 5 "$work/out"; cat "$work/err"; }

  interrupted_sweep --json
  tail -n 1 "$work/out" | grep -q '^{"record":"summary".*"planned":'"$runs"',.*"verdict":"interrupted","interrupted":true}$' ||
    fail "the records do not end with a summary saying the sweep was interrupted"
  grep -v '^{"record":"fault".*}$' "$work/out" | grep -vq '^{"record":"summary"' &&
    fail "a record of the interrupted sweep is not whole"
  [ "$failed" -eq 0 ] || { echo "--- records:"; tail -n 2 "$work/out"; cat "$work/err"; }
done
exit $failed
