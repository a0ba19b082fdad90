#include "ReportPage.h"

#include "RequestText.h"
#include "Svg.h"
#include "SweepTable.h"
#include "Text.h"

namespace kevhost {
namespace {

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.5em; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #f0f0f0; }
td { max-width: 36em; overflow-wrap: break-word; }
td.lines { white-space: pre-wrap; font-family: monospace; overflow-wrap: anywhere; min-width: 16em; }
tr[data-request], g.box { cursor: pointer; }
tr.selected { background: #fff3b0; }
g.box.selected rect, g.box.selected line { stroke-width: 1.2; fill-opacity: 0.35; }
g.box.selected text { font-weight: bold; }
td.count0 { color: #bbb; }
td.bad { background: #f8d0d0; }
)";

// Selecting a box or a row marks both, and every box of the same request.
// On load the page counts the rows its boxes lead to (data-linked on the
// body), and clicks what its address names: #box-N the box of request N,
// #row-N its row.
constexpr const char* kScript = R"(
function select(request) {
  document.querySelectorAll('.selected').forEach(e => e.classList.remove('selected'));
  document.querySelectorAll('[data-request="' + request + '"]').forEach(e => e.classList.add('selected'));
  document.body.dataset.selected = request;
}
document.querySelectorAll('[data-request]').forEach(e => {
  e.addEventListener('click', () => select(e.dataset.request));
});
let linked = 0;
document.querySelectorAll('g.box[data-request]').forEach(g => {
  if (document.getElementById('request-' + g.dataset.request)) linked++;
});
document.body.dataset.linked = linked;
const named = /^#(box|row)-([0-9]+)$/.exec(location.hash);
if (named) {
  const target = named[1] === 'box' ? document.querySelector('g.box[data-request="' + named[2] + '"]')
                                    : document.getElementById('request-' + named[2]);
  if (target) target.dispatchEvent(new MouseEvent('click', {bubbles: true}));
}
)";

std::string Cell(const std::string& text, const std::string& attributes = "") {
  return "<td" + attributes + ">" + XmlText(text) + "</td>";
}

std::string RequestRow(const RequestResult& r) {
  const std::vector<std::string> effects = EffectLines(r.effects);
  std::vector<std::string> reports = r.reports.assertions;
  for (const std::string& line : r.reports.printed) reports.push_back("printed: " + line);
  const std::string index = std::to_string(r.index);
  return "<tr id=\"request-" + index + "\" data-request=\"" + index + "\">" + Cell(index) +
         Cell(r.object) + Cell(r.interface + "." + r.operation) +
         Cell(ResultText(r), std::string(" style=\"color:") + ColourOf(r) + "\"") +
         Cell(OutText(r.answer.out)) + Cell(Joined(reports), " class=\"lines\"") +
         Cell(Joined(effects), " class=\"lines\"") + "</tr>\n";
}

std::string RequestsTable(const RunResult& run) {
  std::string html = "<h2>Requests</h2>\n";
  for (const Construction& c : run.construction)
    html += "<p>Construction of " + XmlText(c.item + " (" + c.kind + "): ") +
            XmlText(Joined(c.reports.assertions) + Joined(c.reports.printed)) + "</p>\n";
  html +=
      "<table "
      "id=\"requests\">\n<thead><tr><th>#</th><th>object</th><th>operation</th><th>result</th>"
      "<th>out</th><th>reports</th><th>effects</th></tr></thead>\n<tbody>\n";
  for (const RequestResult& r : run.requests) html += RequestRow(r);
  html += "</tbody>\n</table>\n";
  if (!run.leftAlive.empty())
    html += "<p class=\"bad\">Left alive after the scene:</p>\n<pre>" + XmlText(run.leftAlive) +
            "</pre>\n";
  return html;
}

std::string CountCell(int count, Outcome outcome) {
  const std::string kind = count == 0            ? " class=\"count0\""
                           : FailsSweep(outcome) ? " class=\"bad\""
                                                 : "";
  return Cell(std::to_string(count), kind);
}

std::string LookRow(const FaultedRun& run) {
  std::vector<std::string> alive;
  if (run.alive)
    for (const QORStandIn::AuditRow& row : *run.alive)
      alive.push_back(row.className + ": " + std::to_string(row.objects) + " alive");
  const std::vector<std::string> reports =
      run.answered ? run.answered->reports.assertions : std::vector<std::string>();
  const std::string index = std::to_string(run.request);
  return "<tr data-request=\"" + index + "\">" + Cell(index) + Cell(std::to_string(run.call)) +
         Cell(run.failed) + Cell(ModeName(run)) + Cell(OutcomeName(run.outcome)) +
         Cell(run.answered ? ResultText(*run.answered) : "-") +
         Cell(Joined(reports), " class=\"lines\"") +
         Cell(Joined(alive) + (run.signal.empty() ? "" : "ended by " + run.signal),
              " class=\"lines\"") +
         "</tr>\n";
}

std::string SweepSection(const SweepResult& sweep) {
  std::string html =
      "<h2>Fault sweep</h2>\n<p id=\"sweep-figures\">" + std::to_string(sweep.requests.size()) +
      " requests, " + std::to_string(SweptCalls(sweep)) + " platform calls, " +
      std::to_string(sweep.runs.size()) +
      " runs: " + (sweep.Failed() ? "leaks or crashes found" : "no leak, no crash") + "</p>\n";
  html += "<table id=\"sweep\">\n<thead><tr><th>#</th><th>request</th><th>calls</th><th>runs</th>";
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

std::string ReportPageHtml(const Scene& scene, const RunResult& run, const SweepResult* sweep,
                           const std::string& sceneName) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>kevhost: " +
      XmlText(sceneName) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
      XmlText(sceneName) + "</h1>\n<div id=\"sheet\">\n" + RenderSvg(scene, run) + "</div>\n" +
      RequestsTable(run);
  if (sweep) html += SweepSection(*sweep);
  return html + "<script>" + kScript + "</script>\n</body>\n</html>\n";
}

}  // namespace kevhost
