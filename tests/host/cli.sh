#!/usr/bin/env bash
# The command line as a user meets it: help and version on standard output
# with status 0, the usage first; usage errors in the project's own words on
# standard error with status 2 and nothing on standard output, pointing to
# the command's help; the module chosen by --module or $QOR_KEV_MODULE;
# several scenes in one run, each record with its place on the command line;
# check --json and registrations --json; counts in the singular and plural;
# the picture on standard output; a box's numbers as floats in each output;
# --expect's statuses; and (but on Windows) the sweep's --request range and
# summary record.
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
  if [ "${!#}" = '<&-' ]; then
    (cd "$scenes" && "$kevhost" "${@:1:$#-1}" <&-) >"$work/out" 2>"$work/err"
  else
    (cd "$scenes" && "$kevhost" "$@") >"$work/out" 2>"$work/err"
  fi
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

try="Try 'kevhost --help' for more information."
try_command() { echo "Try 'kevhost help $1' for more information."; }
# Help and version: the usage first, the global options and the exit status in every command's help.
expect 0 "^Usage: kevhost \[--module PATH\] COMMAND .*kevhost loads the module.*Commands: .*run .*check .*render .*registrations .*help .*Exit status:" - --help
expect 0 "^Usage: kevhost " - -h
expect 0 "^Usage: kevhost " - help
expect 0 "^Usage: kevhost \[--module PATH\] run \[SCENE\.\.\.\].*--json.*--dev-stage.*--module PATH.*Exit status:.*--expect" - help run
expect 0 "^Usage: kevhost \[--module PATH\] render \[SCENE\] .*-o,--output.*--module PATH" - render --help
expect 0 "^Usage: kevhost \[--module PATH\] check \[SCENE\.\.\.\] .*--json.*--module PATH" - check -h
expect 0 "^Usage: kevhost help \[COMMAND\]" - help help
# Each command's help gives its own exit statuses, not run's.
expect 0 "Exit status: +0  every scene is fine +1  the host could not do its part \(no module, output not written\) +2  bad input: the command line, or a scene \(said with its place\) *$" - help check
expect 0 "Exit status: +0  the registrations were listed +1  the host could not do its part \(no module, output not written\) +2  bad input: the command line *$" - help registrations
expect 0 "Exit status: +0  the picture was written" - help render
expect 0 "Exit status: +0    every run ended without a crash, a hang or a leak .*130  interrupted" - help sweep
expect 0 "Exit status: +0    the page was written.*130  the sweep was interrupted" - help report
expect 0 "^kevhost \(QORDfuKEVUI\) $version Copyright \(c\) 2026 The QORDfuKEVUI developers License: MIT .*NO WARRANTY" - --version
# Usage errors, in the project's words, with a suggestion for what was mistyped.
expect 2 - "^kevhost: error: no command given $try $"
expect 2 - "^kevhost: error: unknown command 'bogus' $try $" bogus
expect 2 - "^kevhost: error: unknown command 'rnu'; did you mean 'run'\? $try $" rnu
expect 2 - "^kevhost: error: unknown option '--bogus' $try $" --bogus
expect 2 - "^kevhost: error: run: unknown option '--bogus' $(try_command run) $" run --bogus
expect 2 - "^kevhost: error: run: unknown option '--jsn'; did you mean '--json'\? $(try_command run) $" run --jsn
expect 2 - "^kevhost: error: unknown option '--mod'; did you mean '--module'\? $try $" --mod x run
expect 2 - "^kevhost: error: unknown command 'regist'; did you mean 'registrations'\? $try $" regist
expect 2 - "^kevhost: error: render: the option -o \(--output\) is required $(try_command render) $" render views.json
expect 2 - "^kevhost: error: render: one SCENE only: 'b.json' is one too many $(try_command render) $" render a.json b.json -o x.svg
expect 2 - "^kevhost: error: registrations: 'x' is not expected: the command takes no argument $(try_command registrations) $" registrations x
expect 2 - "^kevhost: error: run: the option --expect needs a value \(FILE.jsonl\) $(try_command run) $" run --expect
expect 2 - "^kevhost: error: run: the option --expect needs a value \(FILE.jsonl\) $(try_command run) $" run --expect=
expect 2 - "^kevhost: error: run: the option --json takes no value $(try_command run) $" run --json=x
expect 2 - "^kevhost: error: render: the option -o \(--output\) is given more than once $(try_command render) $" render views.json -o a.svg --output=b.svg
expect 2 - "^kevhost: error: run: the option --module is given more than once $(try_command run) $" --module a run --module b
expect 0 '^\{"record":"request","scene":"views.json"' - run --json views.json --json
expect 2 - "^kevhost: error: the option --module needs a value \(PATH\) $try $" --module
expect 2 - "^kevhost: error: run: standard input \(-\) can be read only once $(try_command run) $" run - -
expect 2 - "^kevhost: error: sweep: --mode is transient, persistent or both, not 'x' $(try_command sweep) $" sweep --mode x
expect 2 - "^kevhost: error: sweep: --jobs is a number of runs from 1 to 4096, not '0' $(try_command sweep) $" sweep -j 0
# An option of another command is said as such, a letter alone suggests no
# other, and a negative number is a value the option refuses in its words.
expect 2 - "^kevhost: error: run: the option '-o' is not one of run's: render, report, reduce and explore take it $(try_command run) $" run x -o y
expect 2 - "^kevhost: error: check: the option '--sweep' is not one of check's: report takes it $(try_command check) $" check --sweep x
expect 2 - "^kevhost: error: run: unknown option '-x' $(try_command run) $" run -x
expect 2 - "^kevhost: error: sweep: --jobs is a number of runs from 1 to 4096, not '-3' $(try_command sweep) $" sweep -j -3
expect 2 - "^kevhost: error: help: unknown command 'bogus' $(try_command help) $" help bogus
expect 2 - "^kevhost: error: help: unknown command 'rnu'; did you mean 'run'\? $(try_command help) $" help rnu
# sweep --request: a request of the scene, the range said for anything else;
# a sweep's JSON Lines end with the summary, also when there are no runs.
for request in 0 -1 abc 1.5 31; do
  expect 2 - "^kevhost: error: sweep: --request $request: give a request from 1 to 30 \\(default scene has 30 requests\\) $(try_command sweep) $" \
    sweep --request="$request"
done
# On a terminal, report --sweep shows the sweep's progress line as sweep
# does. (Wine gives a Windows program no terminal of its own to find.)
if command -v script >/dev/null && [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
  for command in "sweep" "report --sweep -o $work/page.html"; do
    script -qec "$kevhost $command" /dev/null </dev/null >"$work/terminal" 2>&1
    grep -aq "sweep: 1 of [0-9]* runs" "$work/terminal" ||
      { echo "kevhost $command on a terminal showed no progress line"; failed=1; }
  done
fi
echo '{"objects": [], "requests": []}' >"$work/empty.json"
expect 0 '^\{"record":"summary","scene":"[^"]*empty.json","requests":0,"calls":0,"runs":0,"planned":0,.*"verdict":"passed","interrupted":false\} $' - \
  sweep "$work/empty.json" --json
# The module: --module before or after the command, over $QOR_KEV_MODULE.
expect 1 - "^/no/such/module.so: error: cannot load the module: " --module /no/such/module.so registrations
expect 1 - "^/no/such/module.so: error: cannot load the module: " registrations --module /no/such/module.so
QOR_KEV_MODULE=/no/such/env.so expect 1 - "^/no/such/env.so: error: cannot load the module: " registrations
QOR_KEV_MODULE=/no/such/env.so expect 0 "^#	class or interface	interface registered	creation function or framework 1	QOR" - registrations --module "$module"
# registrations --json: a record per registration.
expect 0 '^\{"record":"registration","row":1,"kind":"extension","class":"QOR3DMTooltipItemDmtDoc","interface":"QORI3DMTooltipItem","creation":"CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc"\} .*\{"record":"registration","row":20,"kind":"identifier","interface":"QORITPSView","framework":"QORTPSBaseUseItf"\} ' - registrations --json
# Several scenes: each result tagged with its scene and its place on the
# command line; a bad scene among them gets its message and no output, and
# the others still run.
expect 0 '"scene":"menus-no-settings.json","position":1,.*"record":"summary","scene":"menus-no-settings.json","position":1,.*"scene":"context-elsewhere.json","position":2,.*"record":"summary","scene":"context-elsewhere.json","position":2,' - \
  run menus-no-settings.json context-elsewhere.json --json
expect 0 '"record":"summary","scene":"menus-no-settings.json","position":1,.*"record":"summary","scene":"menus-no-settings.json","position":2,' - \
  run menus-no-settings.json menus-no-settings.json --json
expect 2 '^\{"record":"request","scene":"menus-no-settings.json","position":1,.*"record":"summary","scene":"context-elsewhere.json","position":3,[^}]*\},[^}]*\} $' \
  "^no-such.json: error: cannot read the scene: No such file or directory $" \
  run menus-no-settings.json no-such.json context-elsewhere.json --json
expect 0 "^scene menus-no-settings.json .*summary: 1 request \(1 E_UNEXPECTED\), 1 assertion, 0 printed lines, 0 effects .*scene context-elsewhere.json .*summary: 1 request " - \
  run menus-no-settings.json context-elsewhere.json
# Standard input that cannot be read is said as such. (Wine gives a Windows
# program a standard input of its own when it was started without one.)
if [ "${KEVHOST_SYSTEM:-posix}" != windows ]; then
  expect 2 - "^<stdin>: error: cannot read the scene: standard input is closed $" run - '<&-'
fi
# check --json: a record per scene, its fault included, status 2 when one is bad.
expect 0 '^\{"record":"check","scene":"views.json","position":1,"fine":true,"objects":13,"tooltips":0,"requests":24\} $' - check views.json --json
expect 2 '^\{"record":"check","scene":"views.json","position":1,"fine":true.*\} \{"record":"check","scene":"no-such.json","position":2,"fine":false,"place":null,"at":null,"message":"cannot read the scene: No such file or directory"\} $' - \
  check views.json no-such.json --json
expect 0 '^\{"record":"check","scene":"views.json","position":1,.*\{"record":"check","scene":"views.json","position":2,' - check views.json views.json --json
# A value's fault at its path, and at the line and column where it begins
# (the object's, for a member it lacks), the column in characters; a fault of the text at its own.
printf '{"objects": [\n  {"id": "é", "type": 5},\n  {"type": "QORTPSView"}]}' >"$work/values.json"
expect 2 '^\{"record":"check","scene":"[^"]*values.json","position":1,"fine":false,"place":"objects\[0\].type","at":"2:23","message":"expected a string, found number"\} $' - check "$work/values.json" --json
expect 2 - "^$work/values.json:2:23: error: objects\[0\].type: expected a string, found number $" check "$work/values.json"
sed -i 's/5}/"QORTPSView"}/' "$work/values.json"
expect 2 - "^<stdin>:3:3: error: objects\[1\].id: expected a string, found nothing $" check - <"$work/values.json"
expect 2 '"place":"2:5","at":"2:5","message":"malformed JSON' - check - --json <<<'{"a":
  1 2}'
# An integer is a whole number however it is written.
expect 0 "^<stdin>: 1 object, 0 tooltip items, 2 requests: fine $" - check - <<<'{"objects": [{"id": "v", "type": "QORTPSView"}], "requests": [
  {"object": "v", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox", "args": {"flags": 1e0}},
  {"object": "v", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox", "args": {"flags": 1.0}}]}'

expect 0 "^views.json: 13 objects, 0 tooltip items, 24 requests: fine $" - check views.json
expect 0 "^menus-no-settings.json: 1 object, 0 tooltip items, 1 request: fine $" - check menus-no-settings.json
# The picture on standard output; the page of the default scene without a scene.
expect 0 "^<svg .*</svg> $" - render views.json -o -
expect 0 "^<!DOCTYPE html>.*<h1>default scene</h1>" - report -o -
# A box's numbers, in single precision, with a float's digits in the table,
# the picture's size and hover text, and the page.
box='\[0\.1,120\.7,0\.3,80\.9\]'
expect 0 "^scene .* box=$box" - run single-precision.json
expect 0 "<title>#1 tenths: S_OK $box</title>.*sheet 297\.3 × 210\.1" - render single-precision.json -o -
expect 0 "<td>box=$box</td>" - report single-precision.json -o -
# Every command takes the default scene when it is given none.
expect 0 "^<svg .*</svg> $" - render -o -
expect 0 "^default scene: 12 objects, 3 tooltip items, 30 requests: fine $" - check
# --json has nothing to do with --expect, which prints only what differs.
expect 2 - "^kevhost: error: run: --json and --expect do not go together: --expect prints what differs from the expected JSON Lines in place of the output $(try_command run) $" \
  run menus-no-settings.json --json --expect menus-no-settings.expected
# --expect: 1 for differences only, 2 when the comparison could not be made.
expect 0 - - run menus-no-settings.json --expect menus-no-settings.expected
expect 1 "^menus.expected:1: error: " "^menus.expected: error: [0-9]+ records differ from the run $" run menus-no-settings.json --expect menus.expected
expect 2 - "^no-such.expected: error: cannot read: No such file or directory $" run menus-no-settings.json --expect no-such.expected
printf '{"record": "summary"}\n{"é": x}\n' >"$work/bad.jsonl"
expect 2 - "^$work/bad.jsonl:2:7: error: not JSON Lines: syntax error while parsing value - invalid literal; last read: '\"é\": x' $" \
  run menus-no-settings.json --expect "$work/bad.jsonl"
expect 2 - "^/no/such/module.so: error: cannot load the module: " run menus-no-settings.json --expect menus-no-settings.expected --module /no/such/module.so
expect 2 - "^no-such.json: error: cannot read the scene" run no-such.json --expect menus-no-settings.expected
exit $failed
