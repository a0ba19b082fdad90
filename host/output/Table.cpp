#include "Table.h"

#include "Printable.h"
#include "RequestText.h"
#include "Rows.h"
#include "Summary.h"
#include "Text.h"

#include <algorithm>

namespace kevhost {
namespace {

std::string SummaryLine(const Summary& s) {
  std::string answers;
  for (const auto& [name, count] : s.results)
    answers += (answers.empty() ? "" : ", ") + std::to_string(count) + " " + name;
  // Answers without a result code are counted under "-", the sign that the note below the table
  // explains.
  if (s.valueAnswers)
    answers += (answers.empty() ? "" : ", ") + std::to_string(s.valueAnswers) + " -";
  return "summary: " + Count(s.requests, "request") +
         (answers.empty() ? "" : " (" + answers + ")") + ", " + Count(s.assertions, "assertion") +
         ", " + Count(s.printed, "printed line") + ", " + Count(s.effects, "effect") + "\n";
}

// Every text in the table is shown on its own line and as it is (Printable),
// whatever a scene or the module put in it.
void AppendLines(std::string& text, const char* lead, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    text += lead;
    AppendShown(text, line);
    text += '\n';
  }
}

void AppendReports(std::string& text, const ModuleOutput& reports) {
  AppendLines(text, "    assertion: ", reports.assertions);
  AppendLines(text, "    printed: ", reports.printed);
}

// A cell: what `write` appends, padded to `width` columns.
template <class Write>
void AppendCell(std::string& text, size_t width, Write&& write) {
  // Padding is measured from where the cell began, so what the text already holds does not count.
  const size_t start = text.size();
  write();
  PadFrom(text, start, width);
}

// The columns' widths, as the terminal shows them: each column as wide as its
// widest cell and two spaces more; the request's number, one space more, and
// no narrower than four.
struct Widths {
  size_t index = 4, object = 6, call = 9, result = 6;
};

void AppendRow(std::string& text, const RequestResult& r, const Widths& w) {
  AppendCell(text, w.index, [&] { AppendNumber(text, static_cast<size_t>(r.index)); });
  AppendCell(text, w.object + 2, [&] { AppendShown(text, r.object); });
  AppendCell(text, w.call + 2, [&] {
    text += r.interface();
    text += '.';
    text += r.operation();
  });
  AppendCell(text, w.result + 2, [&] { text += ResultText(r); });
  const size_t out = text.size();
  AppendOutText(text, r.answer.out);
  ShowFrom(text, out);
  text += '\n';
  if (!r.reports().Empty()) AppendReports(text, r.reports());
  if (r.effects().Count()) AppendLines(text, "    effect: ", EffectLines(r.effects()));
  if (const Trace* trace = r.trace()) AppendLines(text, "    trace: ", TraceLines(*trace));
}

}  // namespace

std::string RunTable(const RunResult& run, const std::string& scene) {
  std::string text;
  WriteRunTable(run, scene, Into(text));
  return text;
}

void WriteRunTable(const RunResult& run, const std::string& scene, const TextSink& sink) {
  Widths w;
  bool anyValueAnswer = false;
  for (const RequestResult& r : run.requests) {
    w.index = std::max(w.index, Digits(static_cast<size_t>(r.index)) + 1);
    w.object = std::max(w.object, ShownColumns(r.object));
    w.call = std::max(w.call, r.interface().size() + 1 + r.operation().size());
    w.result = std::max(w.result, ResultText(r).size());
    anyValueAnswer = anyValueAnswer || !r.answer.code;
  }
  std::string text = "scene " + Printable(scene) + "\n";
  for (const Construction& c : run.construction) {
    text += "construction of " + Printable(c.item) + " (" + c.kind + "):\n";
    AppendReports(text, c.reports);
  }
  text += Pad("#", w.index) + Pad("object", w.object + 2) + Pad("operation", w.call + 2) +
          Pad("result", w.result + 2) + "out\n";
  WriteRows(
      run.requests.size(),
      [&run, &w](std::string& rows, size_t i) { AppendRow(rows, run.requests[i], w); }, text, sink);
  if (anyValueAnswer) text += "(result -: the operation answers a value, not a result code)\n";
  text += SummaryLine(Summarise(run));
  Pass(text, sink, true);
}

}  // namespace kevhost
