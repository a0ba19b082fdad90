#!/usr/bin/env bash
# Where render writes its picture: through a temporary file of a unique name
# renamed over the target when the target is absent or a regular file (whose
# permissions stay) that is not read-only, through a symbolic link to what it leads to, made when
# it is missing (the link stays), on standard output for /dev/stdout, in
# place on a device, and nowhere else; nothing but the target is touched,
# and a failed write leaves nothing behind. An output that is the scene
# itself, by its name or through a link, is refused before anything runs.
# KEVHOST_SYSTEM=windows for the Windows build, whose rule differs as
# host/system/OutputFile.h says, and which has no /dev/stdout.
# Usage: picture-targets.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "$*"; failed=1; }
render() { "$kevhost" render "$scene" -o "$1" 2>"$work/err"; }
picture() { grep -q '</svg>' "$1"; }

# Files of the names a fixed temporary name would take are not ours.
echo "a user's file" >out.svg.partial
mkdir out2.svg.partial
render out.svg || fail "absent target: exit status $?"; picture out.svg || fail "absent target: no picture"
render out2.svg || fail "absent target: exit status $?"
[ "$(cat out.svg.partial)" = "a user's file" ] || fail "out.svg.partial was changed"
[ -d out2.svg.partial ] || fail "the folder out2.svg.partial was removed"

echo old >kept.svg && chmod 640 kept.svg
render kept.svg || fail "regular target: exit status $?"
picture kept.svg || fail "regular target: not replaced"
posix() { [ "${KEVHOST_SYSTEM:-posix}" != windows ]; }
# Windows gives the new file the permissions its folder gives new files.
if posix; then
  [ "$(stat -c %a kept.svg)" = 640 ] || fail "regular target: permissions $(stat -c %a kept.svg), expected 640"
fi

# A read-only file, named or behind a link, is refused and kept, on both
# systems; root is held to it too.
echo old >locked.svg && chmod 444 locked.svg && ln -s locked.svg locked-link.svg
for target in locked.svg locked-link.svg; do
  render "$target"
  status=$?
  [ "$status" -eq 1 ] && grep -qx "$target: error: cannot write: it is read-only" err || { fail "$target: status $status:"; cat err; }
  [ "$(cat locked.svg)" = old ] || fail "$target: the read-only file was replaced"
done

echo old >real.svg && ln -s real.svg link.svg
render link.svg || fail "link to a file: exit status $?"
[ -L link.svg ] || fail "link to a file: the link was replaced"
picture real.svg || fail "link to a file: what it leads to was not written"

# Wine shows a Windows program no link to nothing, not even in a listing of
# its folder: there it is an absent target.
if posix; then
  ln -s made.svg dangling.svg
  render dangling.svg || fail "link to a missing file: exit status $?"
  [ -L dangling.svg ] || fail "link to a missing file: the link was replaced"
  picture made.svg || fail "link to a missing file: what it leads to was not made"

  "$kevhost" render "$scene" -o /dev/stdout >stdout.svg 2>err || { fail "/dev/stdout: exit status $?"; cat err; }
  picture stdout.svg || fail "/dev/stdout: no picture on standard output"
  "$kevhost" render "$scene" -o /dev/stdout 2>err | grep -q '</svg>' || { fail "/dev/stdout into a pipe:"; cat err; }
fi

# The output is the scene: refused, status 2, the scene as it was.
cp "$scene" scene.json && ln -s scene.json same.svg && ln scene.json hard.json
for command in "render scene.json -o scene.json" "render scene.json -o same.svg" "render scene.json -o ./scene.json" \
               "report scene.json -o hard.json" "render same.svg -o scene.json"; do
  # shellcheck disable=SC2086
  "$kevhost" $command >out 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "$command: exit status $status, expected 2"
  grep -Eq "^kevhost: error: the output [^ ]+ is the scene [^ ]+: it would be lost$" err || { fail "$command said:"; cat err; }
  cmp -s "$scene" scene.json || fail "$command: the scene was changed"
done

ln -s /dev/null null.svg
render null.svg || fail "link to /dev/null: exit status $?"
[ -L null.svg ] && [ -c /dev/null ] || fail "link to /dev/null: the link or the device was replaced"

# Refused: written in place and failing, or not written at all; status 1.
mkdir folder.svg
refused=(/dev/full folder.svg missing/out.svg)
if posix; then
  ln -s nowhere/out.svg nowhere.svg
  refused+=(nowhere.svg)
fi
for target in "${refused[@]}"; do
  render "$target"
  status=$?
  [ "$status" -eq 1 ] && grep -q "^$target: error: cannot write: " err || { fail "$target: status $status:"; cat err; }
done
[ -c /dev/full ] || fail "/dev/full is no longer a device"
[ -d folder.svg ] && { [ ! -e nowhere.svg ] || [ -L nowhere.svg ]; } || fail "a refused target was changed"

# Nothing left behind: no temporary file in the folder.
leftovers=$(find . -name '.*.svg.*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files left: $(find . -name '.*.svg.*')"
exit $failed
