#!/usr/bin/env bash
# Writes the report page of a scene with its sweep, renders it in a real
# browser, headless, and checks from the browser's DOM, once the page's
# script has run, that the picture and the tables are there and that a box
# and its request's row are linked both ways: clicking a box marks its row,
# clicking a row marks its box. Then the page of a scene of 1,000 requests
# over 333 views, with a check of its own run in the page as a user would
# act: the labels shown lie inside the sheet and none covers another, every
# box names its request and answer under the pointer, the filters show the
# rows they should, and selecting a box scrolls its row into view and the
# other way round.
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

# The DOM of PAGE once it has loaded and clicked what its address names (NAME).
dom_of() {
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
               --disable-component-update --disable-sync "--user-data-dir=$work/profile-$2"
               --window-size=1280,900 --virtual-time-budget=5000 --dump-dom)
  # The browser's sandbox refuses to start as root; as anyone else it stays on.
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
  timeout 120 "$browser" "${flags[@]}" "file://$1#$2" 2>"$work/browser-$2.log"
}
dom() { dom_of "$page" "$1"; }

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

# 333 views, overlapping, some beyond the sheet's right edge; every third has
# no extent of its own and answers a point. Each is asked its box, its plane
# and whether it may be displayed; a text, which has no box, makes 1,000.
many=$work/many.json
jq -n '
  def corner: [(. % 37) * 11, ((. / 37) | floor) * 30];
  {sheet: {size: [420, 297]},
   objects: ([range(1; 334) | . as $i | {id: "view-\($i)", type: "QORTPSView",
                data: (if $i % 3 == 0
                       then {QORITPSView: {low: [-0.5, -0.5], high: [0.5, 0.5]},
                             QORIView: {position: ($i | corner | [.[0] + 5, .[1] + 10])}}
                       else {QORITPSView: {low: ($i | corner), high: ($i | corner | [.[0] + 40, .[1] + 25])}}
                       end)}]
             + [{id: "note", type: "QORTPSText", data: {QORIDrwEltInView: {view: "view-1"}}}]),
   requests: ([range(1; 334) | . as $i | ("ComputeViewBox", "GetViewPlane")
                 | {object: "view-\($i)", interface: "QORIDbsContextSpecific", operation: .}]
              + [range(1; 334) | {object: "view-\(.)", interface: "QORIDftContextualMenuInfos",
                                  operation: "AllowDisplayView"}]
              + [{object: "note", interface: "QORIDbsContextSpecific", operation: "ComputeViewBox"}])}' >"$many"
"$kevhost" run "$many" --json >"$work/many.jsonl" || { echo "kevhost run of the 1,000 requests failed"; exit 1; }
requests=$(jq -s 'map(select(.record == "request")) | length' "$work/many.jsonl")
[ "$requests" -eq 1000 ] || fail "the scene of many requests has $requests requests, not 1000"
falses=$(jq -s 'map(select(.result == "S_FALSE")) | length' "$work/many.jsonl")
box_of() { jq -s "map(select(.object == \"$1\" and .operation == \"ComputeViewBox\"))[0].request" "$work/many.jsonl"; }
late=$(box_of view-331) high=$(box_of view-320)
"$kevhost" report "$many" -o "$work/many-report.html" || fail "kevhost report of the 1,000 requests failed"

# The check, run by a copy of the page after the page's own script, writes
# one line per finding into <pre id="check">.
cat >"$work/check.js" <<CHECK
(function() {
  const found = [];
  const fail = what => found.push('FAIL ' + what);
  try {
    const sheet = document.querySelector('svg rect.sheet').getBoundingClientRect();
    const labels = [...document.querySelectorAll('g.box text.label')].map(t => t.getBoundingClientRect());
    const boxes = document.querySelectorAll('g.box');
    labels.forEach((r, i) => {
      if (r.left < sheet.left - 0.5 || r.right > sheet.right + 0.5 || r.top < sheet.top - 0.5 ||
          r.bottom > sheet.bottom + 0.5)
        fail('label ' + i + ' lies outside the sheet');
    });
    let overlaps = 0;
    for (let i = 0; i < labels.length; i++)
      for (let j = i + 1; j < labels.length; j++) {
        const a = labels[i], b = labels[j];
        const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (w > 0.5 && h > 0.5) overlaps++;
      }
    if (overlaps) fail(overlaps + ' pairs of labels overlap');
    if (labels.length < 20) fail('only ' + labels.length + ' labels shown');
    boxes.forEach(g => {
      const title = g.querySelector('title');
      if (!title || !title.textContent.startsWith('#' + g.dataset.request + ' view-') &&
                    !title.textContent.startsWith('#' + g.dataset.request + ' note'))
        fail('box ' + g.dataset.request + ' names no request under the pointer');
    });
    document.querySelectorAll('g.box text.label').forEach(t => {
      if (!t.textContent.startsWith('#' + t.parentNode.dataset.request + ' ')) fail('label ' + t.textContent + ' names no request');
    });
    const size = document.querySelector('g.edges text.size');
    if (!size || size.textContent !== 'sheet 420 × 297') fail('the sheet does not show its size');
    const marks = [...document.querySelectorAll('g.edges text:not(.size)')].map(t => t.textContent);
    if (!['0', '100', '200', '400'].every(m => marks.includes(m))) fail('the edges show the coordinates ' + marks.join(' '));
    if (![...document.querySelectorAll('svg > text')].some(t => t.textContent.includes('×: a box that is a single point')))
      fail('the legend does not say what × marks');
    found.push('labels ' + labels.length + ' of ' + boxes.length + ' boxes');

    const shownRows = () => [...document.querySelectorAll('#requests tbody tr')].filter(r => !r.hidden).length;
    const set = (name, value) => {
      const input = document.getElementById('filter-' + name);
      input.value = value;
      input.dispatchEvent(new Event('input'));
    };
    const expectRows = (count, what) => {
      if (shownRows() !== count) fail(what + ': ' + shownRows() + ' rows shown, expected ' + count);
    };
    expectRows(1000, 'no filter');
    set('object', 'view-250');
    expectRows(3, 'object view-250');
    if (document.querySelectorAll('g.box:not(.filtered)').length !== 1) fail('object view-250: not its box alone shown');
    set('operation', 'allowdisplay');
    expectRows(1, 'object view-250, operation allowdisplay');
    set('object', ''); set('operation', '');
    set('result', 'S_FALSE');
    expectRows($falses, 'result S_FALSE');
    set('result', '');
    expectRows(1000, 'filters emptied');
    if (!/^1000 requests$/.test(document.getElementById('filter-count').textContent)) fail('the count says ' + document.getElementById('filter-count').textContent);

    const inView = (e, pane) => {
      const r = e.getBoundingClientRect(), p = pane.getBoundingClientRect();
      return r.bottom > p.top && r.top < p.bottom && r.right > p.left && r.left < p.right &&
             r.bottom > 0 && r.top < innerHeight;
    };
    const requestsPane = document.getElementById('requests-pane'), sheetPane = document.getElementById('sheet');
    const row = n => document.getElementById('request-' + n);
    const box = n => document.querySelector('g.box[data-request="' + n + '"]');
    const click = e => e.dispatchEvent(new MouseEvent('click', {bubbles: true}));
    requestsPane.scrollTop = 0;
    if (inView(row($late), requestsPane)) fail('row $late is in view before its box is clicked');
    click(box($late));
    if (!inView(row($late), requestsPane)) fail('clicking box $late does not scroll its row into view');
    if (!row($late).classList.contains('selected')) fail('clicking box $late does not mark its row');
    sheetPane.scrollTop = sheetPane.scrollHeight;
    if (inView(box($high), sheetPane)) fail('box $high is in view before its row is clicked');
    requestsPane.scrollTop = 0;
    click(row($high));
    if (!inView(box($high), sheetPane)) fail('clicking row $high does not scroll its box into view');
    set('object', 'view-2');
    click(box($late));
    if (row($late).hidden || !inView(row($late), requestsPane)) fail('a box whose row is filtered out: the row is not shown');
  } catch (e) {
    fail('the check stopped: ' + e);
  }
  found.push('done');
  const pre = document.createElement('pre');
  pre.id = 'check';
  pre.textContent = found.join('\n');
  document.body.appendChild(pre);
})();
CHECK
checked=$work/many-checked.html
sed 's#^</body>#<script src="check.js"></script></body>#' "$work/many-report.html" >"$checked"
dom_of "$checked" many >"$work/many-dom.html" || { fail "the page of many requests: the browser failed"; cat "$work/browser-many.log"; }
sed -n '/<pre id="check">/,/<\/pre>/p' "$work/many-dom.html" | sed -e 's/.*<pre id="check">//' -e 's#</pre>.*##' >"$work/found"
grep -q '^done' "$work/found" || { fail "the check in the page of many requests did not finish:"; cat "$work/browser-many.log"; }
if grep -q 'FAIL' "$work/found"; then fail "the page of many requests:"; grep FAIL "$work/found"; fi
grep -o 'labels [0-9]* of [0-9]* boxes' "$work/found"
exit $failed
