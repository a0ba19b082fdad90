#!/usr/bin/env bash
# The command line as a user meets it: help and version on standard output
# with status 0, usage errors on standard error with status 2 and nothing on
# standard output, the module chosen by --module or $QOR_KEV_MODULE, several
# scenes in one run, check --json, the picture on standard output, and (but
# on Windows) the sweep's --request range and summary record.
# Usage: cli.sh KEVHOST MODULE VERSION SCENES
set -uo pipefail
kevhost=$1 module=$2 version=$3 scenes=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# One case: STATUS, a pattern standard output must match (or "-" for empty),
# a pattern standard error must match (or "-" for empty), then the command's
# arguments. Patterns are extended regular expressions over the whole text.
expect() {
  local status=$1 out=$2 err=$3; shift 3
  (cd "$scenes" && "$kevhost" "$@") >"$work/out" 2>"$work/err"
  local got=$?
  local what="kevhost $*"
  [ "$got" -eq "$status" ] || { echo "$what: exit status $got, expected $status"; failed=1; }
  for stream in out err; do
    local pattern=${!stream}
    if [ "$pattern" = "-" ]; then
      [ -s "$work/$stream" ] && { echo "$what: unexpected std$stream:"; head -5 "$work/$stream"; failed=1; }
    elif ! tr '\n' ' ' <"$work/$stream" | grep -Eq -- "$pattern"; then
      echo "$what: std$stream does not match /$pattern/:"; head -5 "$work/$stream"; failed=1
    fi
  done
}

usage="Try 'kevhost --help' for more information"
# Help and version.
expect 0 "^kevhost loads the module.*Usage: kevhost .*run .*check .*render .*registrations .*help " - --help
expect 0 "^kevhost loads the module.*Usage: kevhost " - -h
expect 0 "^kevhost loads the module.*Usage: kevhost " - help
expect 0 "Usage: kevhost run .*--json.*--dev-stage" - help run
expect 0 "Usage: kevhost render .*-o,--output" - render --help
expect 0 "Usage: kevhost check .*--json" - check -h
expect 0 "^$version $" - --version
# Usage errors.
expect 2 - "no command given.*$usage"
expect 2 - "not expected: bogus.*$usage"  bogus
expect 2 - "--bogus.*$usage" run --bogus
expect 2 - "--output is required.*$usage" render views.json
expect 2 - "scenes is required.*$usage" check
expect 2 - "read only once.*$usage" run - -
expect 2 - "bogus not in.*$usage" help bogus
# sweep --request: a request of the scene, the range said for anything else;
# a sweep's JSON Lines end with the summary, also when there are no runs. The
# Windows build (KEVHOST_SYSTEM=windows) has no sweep.
if [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
  for request in 0 -1 abc 1.5 31; do
    expect 2 - "^kevhost: --request $request: give a request from 1 to 30 \\(default scene has 30 requests\\) $usage" \
      sweep --request="$request"
  done
  echo '{"objects": [], "requests": []}' >"$work/empty.json"
  expect 0 '^\{"record":"summary","scene":"[^"]*empty.json","requests":0,"calls":0,"runs":0,"planned":0,.*"verdict":"passed","interrupted":false\} $' - \
    sweep "$work/empty.json" --json
fi
# The module: --module before or after the command, over $QOR_KEV_MODULE.
expect 1 - "cannot load the module /no/such/module.so" --module /no/such/module.so registrations
expect 1 - "cannot load the module /no/such/module.so" registrations --module /no/such/module.so
QOR_KEV_MODULE=/no/such/env.so expect 1 - "cannot load the module /no/such/env.so" registrations
QOR_KEV_MODULE=/no/such/env.so expect 0 "^1	QOR" - registrations --module "$module"
# Several scenes: each result tagged with its scene; a bad scene among them
# gets its message and no output, and the others still run.
expect 0 '"scene":"menus-no-settings.json".*"record":"summary","scene":"menus-no-settings.json".*"scene":"context-elsewhere.json".*"record":"summary","scene":"context-elsewhere.json"' - \
  run menus-no-settings.json context-elsewhere.json --json
expect 2 '^\{"record":"request","scene":"menus-no-settings.json".*"record":"summary","scene":"context-elsewhere.json",[^}]*\},[^}]*\} $' \
  "^kevhost: no-such.json: cannot read the scene: No such file or directory $" \
  run menus-no-settings.json no-such.json context-elsewhere.json --json
expect 0 "^scene menus-no-settings.json .*summary: 1 requests .*scene context-elsewhere.json .*summary: 1 requests" - \
  run menus-no-settings.json context-elsewhere.json
# check --json: a record per scene, its fault included, status 2 when one is bad.
expect 0 '^\{"scene":"views.json","fine":true,"objects":13,"tooltips":0,"requests":24\} $' - check views.json --json
expect 2 '^\{"scene":"views.json","fine":true.*\} \{"scene":"no-such.json","fine":false,"place":null,"message":"cannot read the scene: No such file or directory"\} $' - \
  check views.json no-such.json --json
expect 0 "^views.json: 13 objects, 0 tooltip items, 24 requests: fine $" - check views.json
# The picture on standard output.
expect 0 "^<svg .*</svg> $" - render views.json -o -
exit $failed
