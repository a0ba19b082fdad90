#!/usr/bin/env bash
# A scene's sweep gives the records it gave when they were last taken
# (sweeps.sha256: the SHA-256 of its JSON Lines, which hold no times), and
# exits with STATUS. On POSIX it sweeps twice, with workers forked from
# kevhost and with workers started anew (KEVHOST_SWEEP_WORKERS=started), as
# the Windows build always starts them: both must give those records, and a
# difference between the two is shown. With QOR_UPDATE_SWEEPS=1, the
# digest of the records is written to the file instead.
# Usage: sweep-records.sh KEVHOST DIGESTS NAME STATUS [KEVHOST_ARGUMENTS...]
set -uo pipefail
kevhost=$1 digests=$2 name=$3 status=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }

engines=(forked started)
[ "${KEVHOST_SYSTEM:-posix}" = windows ] && engines=(started)
for engine in "${engines[@]}"; do
  workers=()
  [ "$engine" = started ] && workers=(KEVHOST_SWEEP_WORKERS=started)
  env "${workers[@]}" "$kevhost" "$@" --json >"$work/$engine.jsonl" 2>"$work/$engine.err"
  got=$?
  [ "$got" -eq "$status" ] || { fail "$name, workers $engine: exit status $got, expected $status"; cat "$work/$engine.err"; }
  tr -d '\r' <"$work/$engine.jsonl" >"$work/$engine.records"
done

digest=$(sha256sum <"$work/${engines[0]}.records" | cut -d' ' -f1)
if [ "${QOR_UPDATE_SWEEPS:-0}" = 1 ]; then
  grep -v "  $name\$" "$digests" >"$work/digests" 2>/dev/null
  echo "$digest  $name" >>"$work/digests"
  sort -k2 "$work/digests" >"$digests"
fi
expected=$(grep "  $name\$" "$digests" | cut -d' ' -f1)
[ -n "$expected" ] || fail "$name: no digest of its records in $digests"
for engine in "${engines[@]}"; do
  [ "$(sha256sum <"$work/$engine.records" | cut -d' ' -f1)" = "$expected" ] ||
    { fail "$name, workers $engine: the records are not those taken (QOR_UPDATE_SWEEPS=1 takes them again); their summary:"
      tail -n 1 "$work/$engine.records"; }
done
if [ "${#engines[@]}" -gt 1 ] && ! cmp -s "$work/forked.records" "$work/started.records"; then
  fail "$name: workers started anew give other records than forked ones:"
  diff "$work/forked.records" "$work/started.records" | head -n 20
fi
exit $failed
