#include "Table.h"

#include "RequestText.h"
#include "SceneError.h"
#include "Summary.h"
#include "Text.h"

#include <algorithm>

namespace kevhost {
namespace {

std::string SummaryLine(const Summary& s) {
  std::string answers;
  for (const auto& [name, count] : s.results)
    answers += (answers.empty() ? "" : ", ") + std::to_string(count) + " " + name;
  if (s.valueAnswers)
    answers += (answers.empty() ? "" : ", ") + std::to_string(s.valueAnswers) + " -";
  return "summary: " + Count(s.requests, "request") +
         (answers.empty() ? "" : " (" + answers + ")") + ", " + Count(s.assertions, "assertion") +
         ", " + Count(s.printed, "printed line") + ", " + Count(s.effects, "effect") + "\n";
}

// Every text in the table is shown on its own line and as it is (Printable),
// whatever a scene or the module put in it.
std::string Lines(const std::string& lead, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += lead + Printable(line) + "\n";
  return text;
}

std::string ReportLines(const std::string& indent, const ModuleOutput& reports) {
  return Lines(indent + "assertion: ", reports.assertions) +
         Lines(indent + "printed: ", reports.printed);
}

}  // namespace

std::string RunTable(const RunResult& run, const std::string& scene) {
  std::string text;
  WriteRunTable(run, scene, Into(text));
  return text;
}

void WriteRunTable(const RunResult& run, const std::string& scene, const TextSink& sink) {
  size_t objectWidth = 6, callWidth = 9, resultWidth = 6;
  bool anyValueAnswer = false;
  for (const RequestResult& r : run.requests) {
    objectWidth = std::max(objectWidth, Printable(r.object).size());
    callWidth = std::max(callWidth, r.interface.size() + 1 + r.operation.size());
    resultWidth = std::max(resultWidth, ResultText(r).size());
    anyValueAnswer = anyValueAnswer || !r.answer.code;
  }
  std::string text = "scene " + Printable(scene) + "\n";
  for (const Construction& c : run.construction)
    text += "construction of " + Printable(c.item) + " (" + c.kind + "):\n" +
            ReportLines("    ", c.reports);
  text += Pad("#", 4) + Pad("object", objectWidth + 2) + Pad("operation", callWidth + 2) +
          Pad("result", resultWidth + 2) + "out\n";
  for (const RequestResult& r : run.requests) {
    // Appended piece by piece: a large run has a row per request.
    text += Pad(std::to_string(r.index), 4);
    text += Pad(Printable(r.object), objectWidth + 2);
    text += Pad(r.interface + "." + r.operation, callWidth + 2);
    text += Pad(ResultText(r), resultWidth + 2);
    text += Printable(OutText(r.answer.out));
    text += '\n';
    text += ReportLines("    ", r.reports);
    text += Lines("    effect: ", EffectLines(r.effects));
    if (r.trace) text += Lines("    trace: ", TraceLines(*r.trace));
    Pass(text, sink);
  }
  if (anyValueAnswer) text += "(result -: the operation answers a value, not a result code)\n";
  text += SummaryLine(Summarise(run));
  Pass(text, sink, true);
}

}  // namespace kevhost
