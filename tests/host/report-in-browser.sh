#!/usr/bin/env bash
# Writes the report page of a scene with its sweep, renders it in a real
# browser, headless, and checks from the browser's DOM, once the page's
# script has run, that the picture and the tables are there and that a box
# and its request's row are linked both ways: clicking a box marks its row,
# clicking a row marks its box. Then the page of a scene of 1,000 requests
# over 333 views, with a check of its own run in the page as a user would
# act: the labels shown lie inside the sheet and none covers another, every
# box names its request and answer under the pointer, the picture opens
# with the sheet and every box in its pane, the wheel zooms about the
# pointer, a drag moves the picture and selects nothing, "fit" shows it as
# it opened, the filters show the rows they should, selecting a box scrolls
# its row into view, and selecting row 500, or opening the page at #box-500,
# brings box 500 into the pane, at the zoom of the moment when it fits.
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

# 333 views, overlapping, some beyond the sheet's left, bottom and right edges; every third has
# no extent of its own and answers a point. Each is asked its box, its plane
# and whether it may be displayed; a text, which has no box, makes 1,000.
many=$work/many.json
jq -n '
  def corner: [(. % 37) * 11 - 15, ((. / 37) | floor) * 30 - 30];
  {sheet: {size: [420, 297]},
   objects: ([range(1; 334) | . as $i | {id: "view-\($i)", type: "QORTPSView",
                data: (if $i % 3 == 0
                       then {QORITPSView: {low: [-0.5, -0.5], high: [0.5, 0.5]},
                             QORIView: {position: ($i | corner | [.[0] + 5, .[1] + 10])}}
                       else {QORITPSView: {low: ($i | corner), high: ($i | corner | [.[0] + 40, .[1] + 25])}}
                       end)}]
             + [{id: "note", type: "QORTPSText", data: {QORIDrwEltInView: {view: "view-1"}}}]),
   requests: ([range(1; 334) | . as $i | ("GetViewPlane", "ComputeViewBox")
                 | {object: "view-\($i)", interface: "QORIDbsContextSpecific", operation: .}]
              + [range(1; 334) | {object: "view-\(.)", interface: "QORIDftContextualMenuInfos",
                                  operation: "AllowDisplayView"}]
              + [{object: "note", interface: "QORIDbsContextSpecific", operation: "ComputeViewBox"}])}' >"$many"
"$kevhost" run "$many" --json >"$work/many.jsonl" || { echo "kevhost run of the 1,000 requests failed"; exit 1; }
requests=$(jq -s 'map(select(.record == "request")) | length' "$work/many.jsonl")
[ "$requests" -eq 1000 ] || fail "the scene of many requests has $requests requests, not 1000"
falses=$(jq -s 'map(select(.result == "S_FALSE")) | length' "$work/many.jsonl")
box_of() { jq -s "map(select(.object == \"$1\" and .operation == \"ComputeViewBox\"))[0].request" "$work/many.jsonl"; }
late=$(box_of view-331)
[ "$(box_of view-250)" -eq 500 ] || fail "request 500 is not the box of view-250"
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

    const picture = document.querySelector('#sheet svg');
    // Where the sheet lies in the pane's picture, which the window may scroll.
    const sheetNow = () => {
      const r = document.querySelector('svg rect.sheet').getBoundingClientRect(), p = picture.getBoundingClientRect();
      return {left: r.left - p.left, top: r.top - p.top, width: r.width, height: r.height};
    };
    const row = n => document.getElementById('request-' + n);
    const box = n => document.querySelector('g.box[data-request="' + n + '"]');
    const click = e => e.dispatchEvent(new MouseEvent('click', {bubbles: true}));
    // Whether e lies wholly in the pane's picture and in the window.
    const visible = e => {
      const r = e.getBoundingClientRect(), p = picture.getBoundingClientRect();
      return r.left >= Math.max(p.left, 0) - 0.5 && r.right <= Math.min(p.right, innerWidth) + 0.5 &&
             r.top >= Math.max(p.top, 0) - 0.5 && r.bottom <= Math.min(p.bottom, innerHeight) + 0.5;
    };
    const same = (a, b) => ['left', 'top', 'width', 'height'].every(k => Math.abs(a[k] - b[k]) < 0.5);
    const requestsPane = document.getElementById('requests-pane');
    if (location.hash === '#box-500') {
      if (!box(500).classList.contains('selected')) fail('#box-500: box 500 is not marked');
      if (!visible(box(500))) fail('#box-500: box 500 is not in the pane');
      if (!visible(document.querySelector('svg rect.sheet'))) fail('#box-500: the sheet no longer fits the pane');
      const r = row(500).getBoundingClientRect(), p = requestsPane.getBoundingClientRect();
      if (r.top < p.top || r.bottom > p.bottom) fail('#box-500: row 500 is not scrolled to');
      return;
    }

    // The picture as it opens: the sheet and every box in the pane, the sheet filling most of it.
    const opened = sheetNow();
    if (!visible(document.querySelector('svg rect.sheet'))) fail('on opening the sheet is not all in the pane');
    // The pane may be wider than the picture, or taller: every box lies in the picture itself too.
    const whole = picture.viewBox.baseVal;
    const cut = [...boxes].filter(g => {
      const b = g.getBBox();
      return !visible(g) || b.x < whole.x || b.y < whole.y || b.x + b.width > whole.x + whole.width ||
             b.y + b.height > whole.y + whole.height;
    }).map(g => g.dataset.request);
    if (cut.length) fail('on opening ' + cut.length + ' boxes are not all in the pane, #' + cut[0] + ' first');
    const pane = picture.getBoundingClientRect();
    if (opened.width < 0.75 * pane.width && opened.height < 0.75 * pane.height)
      fail('on opening the sheet fills less than three quarters of the pane');
    // Boxes beyond the sheet's edges neither cover its coordinates nor the legend.
    if (!(boxes[boxes.length - 1].compareDocumentPosition(document.querySelector('g.edges')) &
          Node.DOCUMENT_POSITION_FOLLOWING))
      fail('the boxes are drawn over the sheet\'s coordinates');
    const lowest = Math.max(...[...document.querySelectorAll('g.box rect, g.box line')].map(e => e.getBoundingClientRect().bottom));
    const legend = Math.min(...[...document.querySelectorAll('svg > text')].map(e => e.getBoundingClientRect().top));
    if (legend < lowest) fail('the legend lies over boxes below the sheet');
    if (![...boxes].some(g => g.getBoundingClientRect().left < document.querySelector('svg rect.sheet').getBoundingClientRect().left))
      fail('no box lies left of the sheet');

    // A wheel turn zooms about the pointer, on a box of the sheet's left half.
    const corner = box(2).getBoundingClientRect();
    const x = corner.left + corner.width / 2, y = corner.top + corner.height / 2;
    const under = document.elementFromPoint(x, y);
    if (!under || !under.closest('g.box')) throw 'no box under the pointer at box 2';
    const wheel = (x, y, deltaY) => document.elementFromPoint(x, y).dispatchEvent(
        new WheelEvent('wheel', {deltaY, clientX: x, clientY: y, bubbles: true, cancelable: true}));
    wheel(x, y, -200);
    const zoomed = sheetNow(), k = zoomed.width / opened.width;
    const px = x - pane.left, py = y - pane.top;
    if (!(k > 1.2)) fail('a wheel turned up zooms ' + k + ' times');
    if (Math.abs(px - zoomed.left - k * (px - opened.left)) > 1 || Math.abs(py - zoomed.top - k * (py - opened.top)) > 1)
      fail('the wheel does not zoom about the pointer');
    wheel(x, y, 200);
    if (!same(sheetNow(), opened)) fail('a wheel turned down as far does not zoom back out');

    // A drag moves the picture with the pointer, and the click that ends it selects nothing.
    wheel(x, y, -200);
    const before = sheetNow(), selected = document.body.dataset.selected;
    const pointer = (type, dx, dy) => under.dispatchEvent(new PointerEvent(type, {
        clientX: x + dx, clientY: y + dy, button: 0, buttons: type === 'pointerup' ? 0 : 1, pointerId: 1,
        isPrimary: true, bubbles: true}));
    pointer('pointerdown', 0, 0); pointer('pointermove', 30, 20); pointer('pointermove', 60, 40);
    pointer('pointerup', 60, 40);
    click(under);
    const dragged = sheetNow();
    if (Math.abs(dragged.left - before.left - 60) > 0.5 || Math.abs(dragged.top - before.top - 40) > 0.5 ||
        Math.abs(dragged.width - before.width) > 0.5)
      fail('a drag of 60, 40 pixels moves the sheet ' + (dragged.left - before.left) + ', ' +
           (dragged.top - before.top) + ' and zooms it ' + dragged.width / before.width + ' times');
    if (document.body.dataset.selected !== selected) fail('the click that ends a drag selects a box');
    // A drag released off the picture ends with no click: the next click selects.
    pointer('pointerdown', 0, 0); pointer('pointermove', 60, 40); pointer('pointerup', 60, 40);
    pointer('pointerdown', 0, 0); pointer('pointerup', 0, 0);
    click(under);
    if (!under.closest('g.box').classList.contains('selected')) fail('a click after a drag selects no box');

    // "fit" shows the picture as it opened; + and − zoom about its middle.
    document.getElementById('fit').click();
    if (!same(sheetNow(), opened)) fail('"fit" does not show the picture as it opened');
    document.getElementById('zoom-in').click();
    const middle = {x: pane.width / 2, y: pane.height / 2}, plus = sheetNow(), z = plus.width / opened.width;
    if (Math.abs(z - 1.5) > 0.01 || Math.abs(middle.x - plus.left - z * (middle.x - opened.left)) > 1 ||
        Math.abs(middle.y - plus.top - z * (middle.y - opened.top)) > 1)
      fail('+ zooms ' + z + ' times, not 1.5 times about the middle');
    document.getElementById('zoom-out').click();
    if (!same(sheetNow(), opened)) fail('− does not undo +');

    // Selecting row 500 brings its box into the pane, at the zoom of the
    // moment when the box fits it, else zoomed to fit the box.
    [{steps: 4, keeps: true}, {steps: 12, keeps: false}].forEach(c => {
      const what = 'zoomed in ' + c.steps + ' times at the sheet\'s corner';
      document.getElementById('fit').click();
      const s = document.querySelector('svg rect.sheet').getBoundingClientRect();
      for (let i = 0; i < c.steps; i++) wheel(s.left + 2, s.bottom - 2, -200);
      if (visible(box(500))) fail(what + ': box 500 is in the pane before its row is clicked');
      const scale = sheetNow().width;
      requestsPane.scrollTop = 0;
      click(row(500));
      if (!visible(box(500))) fail(what + ': clicking row 500 does not bring its box into the pane');
      if ((Math.abs(sheetNow().width - scale) < 0.5) !== c.keeps)
        fail(what + ': clicking row 500 ' + (c.keeps ? 'changes' : 'keeps') + ' the zoom');
    });
    document.getElementById('fit').click();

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
    requestsPane.scrollTop = 0;
    if (inView(row($late), requestsPane)) fail('row $late is in view before its box is clicked');
    click(box($late));
    if (!inView(row($late), requestsPane)) fail('clicking box $late does not scroll its row into view');
    if (!row($late).classList.contains('selected')) fail('clicking box $late does not mark its row');
    set('object', 'view-2');
    click(box($late));
    if (row($late).hidden || !inView(row($late), requestsPane)) fail('a box whose row is filtered out: the row is not shown');
  } catch (e) {
    fail('the check stopped: ' + e);
  } finally {
    found.push('done');
    const pre = document.createElement('pre');
    pre.id = 'check';
    pre.textContent = found.join('\n');
    document.body.appendChild(pre);
  }
})();
CHECK
checked=$work/many-checked.html
sed 's#^</body>#<script src="check.js"></script></body>#' "$work/many-report.html" >"$checked"
dom_of "$checked" many >"$work/many-dom.html" || { fail "the page of many requests: the browser failed"; cat "$work/browser-many.log"; }
sed -n '/<pre id="check">/,/<\/pre>/p' "$work/many-dom.html" | sed -e 's/.*<pre id="check">//' -e 's#</pre>.*##' >"$work/found"
grep -q '^done' "$work/found" || { fail "the check in the page of many requests did not finish:"; cat "$work/browser-many.log"; }
if grep -q 'FAIL' "$work/found"; then fail "the page of many requests:"; grep FAIL "$work/found"; fi
grep -o 'labels [0-9]* of [0-9]* boxes' "$work/found"

dom_of "$checked" box-500 >"$work/box-500-dom.html" || { fail "#box-500: the browser failed"; cat "$work/browser-box-500.log"; }
sed -n '/<pre id="check">/,/<\/pre>/p' "$work/box-500-dom.html" | sed -e 's/.*<pre id="check">//' -e 's#</pre>.*##' >"$work/found"
grep -q '^done' "$work/found" || { fail "the check of the page opened at #box-500 did not finish:"; cat "$work/browser-box-500.log"; }
if grep -q 'FAIL' "$work/found"; then fail "the page of many requests opened at #box-500:"; grep FAIL "$work/found"; fi
exit $failed
