/*
 * Turns a finished RunResult into text, either as JSON Lines or as an aligned table. Both forms go
 * through the construction reports first, then the requests in run order, and end with totals from
 * the same Summarise pass, so their counts agree. JsonText keeps a JSON record on one line, while
 * the table passes object ids, messages and out values through Printable. No state is kept between
 * calls.
 */
#include "Output.h"

#include "SceneError.h"
#include "Trace.h"

#include <algorithm>
#include <vector>

namespace kevhost {
namespace {

// Entries of the effects by kind: each written value and each action is
// one, and so is a change of the selection.
size_t EffectCount(const Json& effects) {
  size_t count = 0;
  // A selection is one state reported whole, so it counts once however many paths it holds; the
  // other kinds are lists and count their entries. Two written values and a selection of three
  // paths give 2 + 1 = 3.
  for (const auto& [kind, value] : effects.items()) count += kind == "selection" ? 1 : value.size();
  return count;
}

// What the summary counts over the whole scene.
struct Summary {
  size_t requests = 0, valueAnswers = 0, assertions = 0, printed = 0, effects = 0;
  // A vector of pairs keeps the order of first answer, which a sorted map would lose; Add searches
  // it linearly, over distinct code names only.
  std::vector<std::pair<std::string, size_t>> results;  // by code, in order of first answer

  // Shared by requests and tooltip constructors, so the totals include what was reported before
  // the first request ran.
  void Add(const Reports& reports) {
    assertions += reports.assertions.size();
    printed += reports.printed.size();
  }
  void Add(const RequestResult& r) {
    ++requests;
    Add(r.reports);
    effects += EffectCount(r.effects);
    // Tests whether there is a code, not whether it is zero: a code of 0 is still tallied by name.
    // A request lands in valueAnswers or in results, never both, so together they add up to
    // requests.
    if (!r.answer.code) {
      ++valueAnswers;
      return;
    }
    const std::string name = CodeName(*r.answer.code);
    const auto it = std::find_if(results.begin(), results.end(),
                                 [&](const auto& c) { return c.first == name; });
    if (it == results.end())
      results.emplace_back(name, 1);
    else
      ++it->second;
  }
};

Summary Summarise(const RunResult& run) {
  Summary s;
  for (const ConstructionReports& c : run.construction) s.Add(c.reports);
  for (const RequestResult& r : run.requests) s.Add(r);
  return s;
}

Json SummaryJson(const Summary& s, const std::string& scene, int position) {
  Json results = Json::object();
  for (const auto& [name, count] : s.results) results[name] = count;
  return {{"record", "summary"},        {"scene", scene},       {"position", position},
          {"requests", s.requests},     {"results", results},   {"valueAnswers", s.valueAnswers},
          {"assertions", s.assertions}, {"printed", s.printed}, {"effects", s.effects}};
}

Json ConstructionJson(const ConstructionReports& c, const std::string& scene, int position) {
  return {{"record", "construction"},
          {"scene", scene},
          {"position", position},
          {"item", c.item},
          {"kind", c.kind},
          {"assertions", c.reports.assertions},
          {"printed", c.reports.printed}};
}

// Two answers named E_NOINTERFACE and one value answer read "summary: 3 requests (2 E_NOINTERFACE,
// 1 -)", then the other counts. With no requests the parenthesis is left out.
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
std::string ReportLines(const std::string& indent, const Reports& reports) {
  std::string text;
  for (const std::string& line : reports.assertions)
    text += indent + "assertion: " + Printable(line) + "\n";
  for (const std::string& line : reports.printed)
    text += indent + "printed: " + Printable(line) + "\n";
  return text;
}

// Text at or over the width comes back uncut, so a long value shifts its row but is not lost.
std::string Pad(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string Count(size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string JsonText(const Json& value) {
  // The indent of -1 puts the value on one line, with newlines inside strings escaped, as JSON
  // Lines needs. The replace handler substitutes U+FFFD for invalid UTF-8, where the default one
  // would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The table's result column: a dash for an operation that answers a value instead of a code.
std::string ResultText(const RequestResult& r) {
  return r.answer.code ? CodeName(*r.answer.code) : "-";
}

std::string OutText(const Json& out) {
  // Null means the object did not answer the interface; an operation that filled nothing has an
  // empty object and gives empty text. Strings keep their JSON quotes, as in a=1  b="x".
  if (out.is_null()) return "(no such interface)";
  std::string text;
  for (const auto& [key, value] : out.items())
    text += (text.empty() ? "" : "  ") + key + "=" + JsonText(value);
  return text;
}

// One line per effect: what was written where, what the session did, what is selected now.
std::vector<std::string> EffectLines(const std::string& kind, const Json& value) {
  if (kind == "selection") return {"selection now " + JsonText(value)};
  std::vector<std::string> lines;
  for (const Json& e : value) {
    // Any kind but "written" is read as operation and detail, the shape Runner gives to actions; a
    // missing field reads as empty text.
    if (kind == "written")
      lines.push_back("wrote " + e.value("object", "") + ": " + e.value("what", "") + " = " +
                      e.value("value", ""));
    else
      lines.push_back(e.value("operation", "") + " " + e.value("detail", ""));
  }
  return lines;
}

Json RequestJson(const RequestResult& r, const std::string& scene, int position) {
  Json line = Json::object();
  line["record"] = "request";
  line["scene"] = scene;
  line["position"] = position;
  line["request"] = r.index;
  line["object"] = r.object;
  line["interface"] = r.interface;
  line["operation"] = r.operation;
  // Name and number are both null for an operation that answers a value, which keeps it apart from
  // a code of 0.
  line["result"] = r.answer.code ? Json(CodeName(*r.answer.code)) : Json(nullptr);
  line["hresult"] = r.answer.code ? Json(*r.answer.code) : Json(nullptr);
  line["out"] = r.answer.out;
  line["assertions"] = r.reports.assertions;
  line["effects"] = r.effects;
  line["printed"] = r.reports.printed;
  if (!r.trace.is_null()) line["trace"] = r.trace;
  return line;
}

std::string JsonLines(const RunResult& run, const std::string& scene, int position) {
  std::string text;
  for (const ConstructionReports& c : run.construction)
    text += JsonText(ConstructionJson(c, scene, position)) + "\n";
  for (const RequestResult& r : run.requests)
    text += JsonText(RequestJson(r, scene, position)) + "\n";
  return text + JsonText(SummaryJson(Summarise(run), scene, position)) + "\n";
}

std::string Table(const RunResult& run, const std::string& scene) {
  // The starting widths are the lengths of the headings "object", "operation" and "result", so
  // short or absent rows still line up. Ids are measured in their Printable form because that is
  // what gets printed.
  size_t objectWidth = 6, callWidth = 9, resultWidth = 6;
  bool anyValueAnswer = false;
  for (const RequestResult& r : run.requests) {
    objectWidth = std::max(objectWidth, Printable(r.object).size());
    callWidth = std::max(callWidth, r.interface.size() + 1 + r.operation.size());
    resultWidth = std::max(resultWidth, ResultText(r).size());
    anyValueAnswer = anyValueAnswer || !r.answer.code;
  }
  std::string text = "scene " + Printable(scene) + "\n";
  for (const ConstructionReports& c : run.construction)
    text += "construction of " + Printable(c.item) + " (" + c.kind + "):\n" +
            ReportLines("    ", c.reports);
  text += Pad("#", 4) + Pad("object", objectWidth + 2) + Pad("operation", callWidth + 2) +
          Pad("result", resultWidth + 2) + "out\n";
  for (const RequestResult& r : run.requests) {
    text += Pad(std::to_string(r.index), 4) + Pad(Printable(r.object), objectWidth + 2) +
            Pad(r.interface + "." + r.operation, callWidth + 2) +
            Pad(ResultText(r), resultWidth + 2) + Printable(OutText(r.answer.out)) + "\n";
    text += ReportLines("    ", r.reports);
    for (const auto& [kind, value] : r.effects.items())
      for (const std::string& line : EffectLines(kind, value))
        text += "    effect: " + Printable(line) + "\n";
    if (!r.trace.is_null())
      for (const std::string& line : TraceLines(r.trace)) text += "    trace: " + line + "\n";
  }
  if (anyValueAnswer) text += "(result -: the operation answers a value, not a result code)\n";
  return text + SummaryLine(Summarise(run));
}

}  // namespace kevhost
