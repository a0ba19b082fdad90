/*
 * Builds the report as one HTML page with its style and script inline: the picture from RenderSvg,
 * the table of requests and, when a sweep was made, its counts and the runs that need a look. The
 * parts are joined by the request's index, which the rows carry as data-request and the script
 * matches against the boxes of the picture, so a click on one marks the others. Text of the run is
 * made printable first and escaped for markup last. The ids, classes and column order written by
 * the C++ code are what the script and style look up, so they must change together.
 */
#include "ReportPage.h"

#include "Printable.h"
#include "RequestText.h"
#include "Svg.h"
#include "SweepTable.h"
#include "Text.h"

namespace kevhost {
namespace {

// The class names are shared: the script sets selected, filtered and dragged, while the row
// builders below write lines, count0 and bad. In this raw string, as in the script's, a closing
// parenthesis directly followed by a double quote would end the literal early.
constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.5em; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #f0f0f0; position: sticky; top: 0; }
td { max-width: 36em; overflow-wrap: break-word; }
td.lines { white-space: pre-wrap; font-family: monospace; overflow-wrap: anywhere; min-width: 16em; }
tr[data-request], g.box { cursor: pointer; }
tr.selected { background: #fff3b0; }
g.box.selected rect, g.box.selected line { stroke-width: 1.2; fill-opacity: 0.35; }
g.box.selected text { font-weight: bold; }
g.box.filtered { opacity: 0.15; }
td.count0 { color: #bbb; }
td.bad { background: #f8d0d0; }
.pane { max-height: 46vh; overflow: auto; border: 1px solid #ddd; }
#sheet { height: 60vh; overflow: hidden; resize: vertical; border: 1px solid #ddd; }
#sheet svg { display: block; width: 100%; height: 100%; cursor: grab; touch-action: none;
             user-select: none; }
#sheet svg.dragged { cursor: grabbing; }
#view { margin: 0.5em 0; font-size: 0.85em; color: #555; }
#filters { margin: 0.5em 0; }
#filters input { margin-right: 0.8em; }
)";

// The picture shows its viewBox, which the page moves: it opens on the whole
// picture as drawn (the sheet, every box, the legend), which "fit" shows
// again; the wheel zooms about the pointer and a drag pans, and the click
// that ends a drag selects nothing.
// Selecting a box or a row marks both, and every box of the same request,
// and brings what was not clicked into view: the row, scrolled to, when a
// box was clicked; the box when a row was, moved to the middle of the
// picture when it lies outside it, at the same zoom if it fits, else zoomed
// to fit it. The filters show the rows of the requests table whose object,
// operation and result hold what each filter holds (in any case), and fade
// the boxes of the others. On load the page counts the rows its boxes lead
// to (data-linked on the body), and clicks what its address names: #box-N
// the box of request N, bringing it into view too, #row-N its row.
constexpr const char* kScript = R"(
const picture = document.querySelector('#sheet svg');
const viewOf = b => ({x: b.x, y: b.y, width: b.width, height: b.height});
const whole = viewOf(picture.viewBox.baseVal);
function show(v) {
  picture.setAttribute('viewBox', [v.x, v.y, v.width, v.height].join(' '));
}
// What the pane shows of the picture, in its units: more than the viewBox
// along the pane's longer side.
function shown() {
  const m = picture.getScreenCTM(), r = picture.getBoundingClientRect();
  return {x: (r.left - m.e) / m.a, y: (r.top - m.f) / m.d, width: r.width / m.a, height: r.height / m.d};
}
// Zooms in `factor` times about the point of the window at x, y, the view
// staying between ten times the whole picture and a thousandth of it.
function zoom(factor, x, y) {
  const v = viewOf(picture.viewBox.baseVal), m = picture.getScreenCTM();
  const k = Math.min(Math.max(factor, v.width / (10 * whole.width)), v.width / (whole.width / 1000));
  const px = (x - m.e) / m.a, py = (y - m.f) / m.d;
  show({x: px - (px - v.x) / k, y: py - (py - v.y) / k, width: v.width / k, height: v.height / k});
}
function zoomMiddle(factor) {
  const r = picture.getBoundingClientRect();
  zoom(factor, r.left + r.width / 2, r.top + r.height / 2);
}
// A turn of the wheel of 500 pixels zooms e times; a line counts 16 pixels,
// a page the pane's height.
picture.addEventListener('wheel', e => {
  e.preventDefault();
  const pixels = [1, 16, picture.getBoundingClientRect().height][e.deltaMode] || 1;
  zoom(Math.exp(-e.deltaY * pixels / 500), e.clientX, e.clientY);
}, {passive: false});
let drag = null, dragged = false;
picture.addEventListener('pointerdown', e => {
  dragged = false;
  if (e.button === 0)
    drag = {x: e.clientX, y: e.clientY, from: viewOf(picture.viewBox.baseVal), scale: picture.getScreenCTM().a};
});
function endDrag() {
  drag = null;
  picture.classList.remove('dragged');
}
addEventListener('pointermove', e => {
  if (!drag) return;
  // Released outside the window, where no pointerup reaches the page.
  if (!(e.buttons & 1)) return endDrag();
  const dx = e.clientX - drag.x, dy = e.clientY - drag.y;
  // A hand that shakes while it clicks does not drag.
  if (!dragged && Math.hypot(dx, dy) < 4) return;
  dragged = true;
  picture.classList.add('dragged');
  show({...drag.from, x: drag.from.x - dx / drag.scale, y: drag.from.y - dy / drag.scale});
});
addEventListener('pointerup', endDrag);
picture.addEventListener('click', e => {
  if (dragged) e.stopPropagation();
  dragged = false;
}, true);
document.getElementById('fit').addEventListener('click', () => show(whole));
document.getElementById('zoom-in').addEventListener('click', () => zoomMiddle(1.5));
document.getElementById('zoom-out').addEventListener('click', () => zoomMiddle(1 / 1.5));
function bringIntoView(box) {
  document.getElementById('sheet').scrollIntoView({block: 'nearest', inline: 'nearest'});
  const b = box.getBBox(), s = shown(), v = viewOf(picture.viewBox.baseVal);
  if (b.x >= s.x && b.y >= s.y && b.x + b.width <= s.x + s.width && b.y + b.height <= s.y + s.height)
    return;
  if (b.width <= s.width && b.height <= s.height) {
    show({...v, x: v.x + b.x + b.width / 2 - (s.x + s.width / 2),
                y: v.y + b.y + b.height / 2 - (s.y + s.height / 2)});
  } else {
    const pad = Math.max(b.width, b.height) / 10;
    show({x: b.x - pad, y: b.y - pad, width: b.width + 2 * pad, height: b.height + 2 * pad});
  }
}

const filters = ['object', 'operation', 'result'].map(name => document.getElementById('filter-' + name));
function filter() {
  const wanted = filters.map(f => f.value.trim().toLowerCase());
  let shown = 0, all = 0;
  document.querySelectorAll('#requests tbody tr').forEach(row => {
    const cells = [1, 2, 3].map(i => row.cells[i].textContent.toLowerCase());
    const show = wanted.every((w, i) => cells[i].includes(w));
    row.hidden = !show;
    all++;
    if (show) shown++;
    document.querySelectorAll('g.box[data-request="' + row.dataset.request + '"]')
        .forEach(g => g.classList.toggle('filtered', !show));
  });
  document.getElementById('filter-count').textContent =
      shown === all ? all + (all === 1 ? ' request' : ' requests')
                    : shown + ' of ' + all + (all === 1 ? ' request' : ' requests');
}
filters.forEach(f => f.addEventListener('input', filter));
function select(request, clicked) {
  document.querySelectorAll('.selected').forEach(e => e.classList.remove('selected'));
  document.querySelectorAll('[data-request="' + request + '"]').forEach(e => e.classList.add('selected'));
  document.body.dataset.selected = request;
  const row = document.getElementById('request-' + request);
  if (row && row.hidden) {
    filters.forEach(f => { f.value = ''; });
    filter();
  }
  const box = document.querySelector('g.box[data-request="' + request + '"]');
  if (clicked.matches('g.box')) {
    if (row) row.scrollIntoView({block: 'nearest', inline: 'nearest'});
  } else if (box) {
    bringIntoView(box);
  }
}
document.querySelectorAll('[data-request]').forEach(e => {
  e.addEventListener('click', () => select(e.dataset.request, e));
});
let linked = 0;
document.querySelectorAll('g.box[data-request]').forEach(g => {
  if (document.getElementById('request-' + g.dataset.request)) linked++;
});
document.body.dataset.linked = linked;
filter();
const named = /^#(box|row)-([0-9]+)$/.exec(location.hash);
if (named) {
  const target = named[1] === 'box' ? document.querySelector('g.box[data-request="' + named[2] + '"]')
                                    : document.getElementById('request-' + named[2]);
  if (target) target.dispatchEvent(new MouseEvent('click', {bubbles: true}));
  if (target && named[1] === 'box') bringIntoView(target);
}
)";

// Only the text is escaped. The attributes go into the tag as they are, so they must be ready-made
// markup and start with a space, as in " class=\"lines\"".
std::string Cell(const std::string& text, const std::string& attributes = "") {
  return "<td" + attributes + ">" + XmlText(text) + "</td>";
}

// The lines, each shown as it is (Printable), one below the other.
std::string Shown(const std::vector<std::string>& lines) {
  // The result is still plain text: each caller escapes it, through Cell or XmlText, and escaping
  // here as well would show the entities to the reader. The line breaks show because the cells
  // have the class lines, whose style keeps white space, or because the text stands in a pre
  // element.
  std::vector<std::string> shown;
  for (const std::string& line : lines) shown.push_back(Printable(line));
  return Joined(shown);
}

// The assertion lines, then what the module printed.
std::vector<std::string> ReportLines(const ModuleOutput& reports) {
  // The prefix tells printed output from assertions once both stand in one cell. The list starts
  // as a copy, so the run's own reports are not added to.
  std::vector<std::string> lines = reports.assertions;
  for (const std::string& line : reports.printed) lines.push_back("printed: " + line);
  return lines;
}

// Makes the row that the rest of the page leads to. The script finds it by its id, request-N, and
// marks it by data-request. Its filter reads cells 1, 2 and 3 as object, operation and result,
// counting the index as cell 0, so a column put in before these would make the filters search the
// wrong text.
std::string RequestRow(const RequestResult& r) {
  const std::string index = std::to_string(r.index);
  return "<tr id=\"request-" + index + "\" data-request=\"" + index + "\">" + Cell(index) +
         Cell(Printable(r.object)) + Cell(r.interface() + "." + r.operation()) +
         Cell(ResultText(r), std::string(" style=\"color:") + ColourOf(r) + "\"") +
         Cell(Printable(OutText(r.answer.out))) +
         Cell(Shown(ReportLines(r.reports())), " class=\"lines\"") +
         Cell(Shown(EffectLines(r.effects())), " class=\"lines\"") + "</tr>\n";
}

// Puts the construction reports first, then the filters, the table and what was left alive. Only
// the table's body rows are filtered; the paragraphs around it stay visible whatever the filters
// hold.
std::string RequestsTable(const RunResult& run) {
  std::string html = "<h2>Requests</h2>\n";
  for (const Construction& c : run.construction)
    html += "<p>Construction of " + XmlText(Printable(c.item) + " (" + c.kind + "):") +
            "</p>\n<pre>" + XmlText(Shown(ReportLines(c.reports))) + "</pre>\n";
  // The script looks up these ids as it starts and uses the elements without testing for null, so
  // a renamed input would stop it there. The count is left empty because the script's first call
  // of filter fills it in. The head row stands outside tbody, which keeps it from being hidden or
  // counted as a request.
  html +=
      "<div id=\"filters\">Show the requests whose\n"
      "<label>object <input type=\"search\" id=\"filter-object\"></label>\n"
      "<label>operation <input type=\"search\" id=\"filter-operation\"></label>\n"
      "<label>result <input type=\"search\" id=\"filter-result\"></label>\n"
      "hold: <span id=\"filter-count\"></span></div>\n"
      "<div class=\"pane\" id=\"requests-pane\">\n<table "
      "id=\"requests\">\n<thead><tr><th>#</th><th>object</th><th>operation</th><th>result</th>"
      "<th>out</th><th>reports</th><th>effects</th></tr></thead>\n<tbody>\n";
  for (const RequestResult& r : run.requests) html += RequestRow(r);
  html += "</tbody>\n</table>\n</div>\n";
  if (!run.leftAlive.empty())
    html += "<p class=\"bad\">Left alive after the scene:</p>\n<pre>" + XmlText(run.leftAlive) +
            "</pre>\n";
  return html;
}

// Zero is tested first, so an outcome that fails the sweep but never occurred is greyed and not
// marked as bad. For a failing outcome, 0 gets count0 and 3 gets bad; for another outcome, 3 gets
// no class.
std::string CountCell(int count, Outcome outcome) {
  const std::string kind = count == 0            ? " class=\"count0\""
                           : FailsSweep(outcome) ? " class=\"bad\""
                                                 : "";
  return Cell(std::to_string(count), kind);
}

// Describes one faulted run. The row carries data-request but no id, as ids must be unique and
// several runs can belong to one request; a click on it still selects the request and brings its
// box into view.
std::string LookRow(const FaultedRun& run) {
  std::vector<std::string> alive;
  // The audit can be absent, so it is tested before it is read; the cell then holds no objects,
  // only the signal if there was one.
  if (run.alive)
    for (const QORStandIn::AuditRow& row : *run.alive)
      alive.push_back(row.className + ": " + std::to_string(row.objects) + " alive");
  // A run without an answer has neither result nor reports: it gets "-" for the result and an
  // empty list of lines.
  const std::vector<std::string> reports =
      run.answered ? run.answered->reports().assertions : std::vector<std::string>();
  const std::string index = std::to_string(run.request);
  return "<tr data-request=\"" + index + "\">" + Cell(index) + Cell(std::to_string(run.call)) +
         Cell(run.failed) + Cell(ModeName(run)) + Cell(OutcomeName(run.outcome)) +
         Cell(run.answered ? ResultText(*run.answered) : "-") +
         Cell(Shown(reports), " class=\"lines\"") +
         Cell(Joined(alive) + (run.signal.empty() ? "" : "ended by " + run.signal),
              " class=\"lines\"") +
         "</tr>\n";
}

// Writes a row per swept request with a column per outcome, then the single runs whose outcome
// asks for attention. Its rows carry data-request too, so they take part in the selection, but the
// filters leave them alone.
std::string SweepSection(const SweepResult& sweep) {
  std::string html = "<h2>Fault sweep</h2>\n<p id=\"sweep-figures\">" + SweepCounts(sweep) + ": " +
                     (sweep.Failed() ? "leaks or crashes found" : "no leak, no crash") + "</p>\n";
  html += "<table id=\"sweep\">\n<thead><tr><th>#</th><th>request</th><th>calls</th><th>runs</th>";
  // The head and each body row walk the outcomes from 0 to kOutcomes - 1, which keeps names above
  // their counts. The cast relies on the outcomes being numbered without gaps from 0, and counts
  // must hold an entry for each.
  for (int i = 0; i < kOutcomes; ++i)
    html += "<th>" + std::string(OutcomeName(static_cast<Outcome>(i))) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (const RequestSweep& r : sweep.requests) {
    const std::string index = std::to_string(r.index);
    html += "<tr data-request=\"" + index + "\">" + Cell(index) +
            Cell(RequestName(r.object, r.interface, r.operation)) +
            Cell(std::to_string(r.calls.size())) + Cell(std::to_string(r.runs));
    for (int i = 0; i < kOutcomes; ++i) html += CountCell(r.counts[i], static_cast<Outcome>(i));
    html += "</tr>\n";
  }
  html += "</tbody>\n</table>\n";
  // The rows are gathered before any heading is written, so that a sweep with nothing to look at
  // ends in one sentence and not in an empty table.
  std::string looks;
  for (const FaultedRun& run : sweep.runs)
    if (NeedsLook(run.outcome)) looks += LookRow(run);
  if (looks.empty()) return html + "<p>No run needs a look.</p>\n";
  return html +
         "<h2>Runs that need a look</h2>\n<table id=\"looks\">\n<thead><tr><th>#</th><th>call</th>"
         "<th>failed</th><th>mode</th><th>class</th><th>result</th><th>reports</th><th>left "
         "alive</th>"
         "</tr></thead>\n<tbody>\n" +
         looks + "</tbody>\n</table>\n";
}

}  // namespace

// A null sweep means that none was made, and its section is left out. The scene's name is used as
// title and heading, each time made printable and then escaped. What RenderSvg returns goes in as
// markup, unescaped, and has to contain the svg element that the script looks for inside the
// sheet.
std::string ReportPageHtml(const Scene& scene, const RunResult& run, const SweepResult* sweep,
                           const std::string& sceneName) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>kevhost: " +
      XmlText(Printable(sceneName)) + "</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n<h1>" + XmlText(Printable(sceneName)) +
      "</h1>\n<div id=\"view\"><button type=\"button\" id=\"fit\">fit</button>\n"
      "<button type=\"button\" id=\"zoom-in\" aria-label=\"zoom in\">+</button>\n"
      "<button type=\"button\" id=\"zoom-out\" aria-label=\"zoom out\">−</button>\n"
      "the wheel zooms about the pointer, a drag moves the picture</div>\n"
      "<div id=\"sheet\">\n" +
      RenderSvg(scene, run) + "</div>\n" + RequestsTable(run);
  if (sweep) html += SweepSection(*sweep);
  // The script comes last because it runs as soon as it is read: it takes hold of the picture, the
  // buttons and the filters, and gives a click handler to the elements with data-request that
  // exist by then. Placed before the sweep's section, it would leave those rows dead to clicks.
  return html + "<script>" + kScript + "</script>\n</body>\n</html>\n";
}

}  // namespace kevhost
