#!/usr/bin/env bash
# Writes the report page of a scene with its sweep, renders it in a real
# browser, headless, and checks from the browser's DOM, once the page's
# script has run, that the picture and the tables are there and that a box
# and its request's row are linked both ways: clicking a box marks its row,
# clicking a row marks its box.
# The browser is $QOR_CHROMIUM, else chromium on PATH (scripts/setup.sh installs it).
# Usage: report-in-browser.sh KEVHOST SCENE
set -uo pipefail
kevhost=$1 scene=$2
browser=${QOR_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ]; then
  echo "no chromium on PATH and QOR_CHROMIUM unset: scripts/setup.sh installs it"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page=$work/report.html
"$kevhost" report "$scene" -o "$page" --sweep || { echo "kevhost report failed"; exit 1; }

failed=0
fail() { echo "$1"; failed=1; }

# Self-contained: nothing fetched from anywhere.
if grep -Eq '<(script|link|img|iframe)[^>]* (src|href)=' "$page"; then fail "the page loads an external file"; fi

# The first request that has a box in the picture.
request=$(grep -o '<g class="box" data-request="[0-9]*"' "$page" | head -1 | grep -o '[0-9]*')
[ -n "$request" ] || { echo "the picture has no box"; exit 1; }

# The DOM once the page has loaded and clicked what its address names.
dom() {
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
               --disable-component-update --disable-sync "--user-data-dir=$work/profile-$1"
               --virtual-time-budget=5000 --dump-dom)
  # The browser's sandbox refuses to start as root; as anyone else it stays on.
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
  timeout 120 "$browser" "${flags[@]}" "file://$page#$1" 2>"$work/browser-$1.log"
}

for clicked in "box-$request" "row-$request"; do
  dom "$clicked" >"$work/dom.html" || { fail "$clicked: the browser failed"; cat "$work/browser-$clicked.log"; continue; }
  grep -q '<svg' "$work/dom.html" || fail "$clicked: no picture in the page"
  grep -q '<table id="requests"' "$work/dom.html" || fail "$clicked: no table of requests"
  grep -q '<table id="sweep"' "$work/dom.html" || fail "$clicked: no sweep summary"
  grep -Eq '<body[^>]* data-linked="[1-9][0-9]*"' "$work/dom.html" || fail "$clicked: no box of the picture leads to a row"
  grep -q "<tr id=\"request-$request\" data-request=\"$request\" class=\"selected\">" "$work/dom.html" ||
    fail "$clicked: the row of request $request is not marked"
  grep -q "<g class=\"box selected\" data-request=\"$request\">" "$work/dom.html" ||
    fail "$clicked: the box of request $request is not marked"
  [ "$(grep -c 'class="box selected"' "$work/dom.html")" -eq \
    "$(grep -c "<g class=\"box selected\" data-request=\"$request\">" "$work/dom.html")" ] ||
    fail "$clicked: boxes of other requests are marked"
done
[ "$failed" -eq 0 ] && echo "box and row of request $request linked both ways"
exit $failed
