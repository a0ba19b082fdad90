#include "Expect.h"

#include "Failure.h"
#include "InputFile.h"
#include "Json.h"
#include "Printable.h"
#include "Requests.h"
#include "TextPlace.h"
#include "Utf8.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace kevhost {
namespace {

// A record as compared: its members in any order.
using Record = nlohmann::json;

// The records of JSON Lines, and the line each is on (empty lines are none);
// a line that is no JSON is a Failure (bad input) of `name` at that line.
std::vector<Record> ReadLines(const std::string& text, const std::string& name,
                              std::vector<int>* numbers = nullptr) {
  std::vector<Record> values;
  const std::optional<JsonLinesFault> fault =
      ReadJsonLines<Record>(text, [&](Record value, size_t number) {
        values.push_back(std::move(value));
        if (numbers) numbers->push_back(static_cast<int>(number));
      });
  if (fault)
    throw Failure(kBadInput, name, TextPlace(fault->line, fault->column),
                  "not JSON Lines: " + fault->words);
  return values;
}

std::string RegexEscaped(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// Takes the actual text wherever an expected text with "{line}" matches it.
void Reconcile(Record& expected, const Record& actual) {
  if (expected.is_string() && actual.is_string()) {
    const std::string e = expected.get<std::string>();
    const size_t at = e.find("{line}");
    if (at == std::string::npos) return;
    const std::regex pattern(RegexEscaped(e.substr(0, at)) + " *[0-9]{1,}" +
                             RegexEscaped(e.substr(at + 6)));
    if (std::regex_match(actual.get<std::string>(), pattern)) expected = actual;
  } else if (expected.is_array() && actual.is_array()) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
      Reconcile(expected[i], actual[i]);
  } else if (expected.is_object() && actual.is_object()) {
    for (auto& [key, value] : expected.items())
      if (actual.contains(key)) Reconcile(value, actual[key]);
  }
}

// Takes the actual number wherever the expected one reads as the same
// float, in `expected`'s numbers and arrays of them.
void TakeSameFloats(Record& expected, const Record& actual) {
  if (expected.is_number() && actual.is_number()) {
    const double e = expected.get<double>(), a = actual.get<double>();
    if (std::fabs(e) <= FLT_MAX && std::fabs(a) <= FLT_MAX &&
        static_cast<float>(e) == static_cast<float>(a))
      expected = actual;
  } else if (expected.is_array() && actual.is_array()) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
      TakeSameFloats(expected[i], actual[i]);
  }
}

// A request's out value in single precision is compared as the floats it
// holds: an expected file may give the scene's own digits, or a float's
// digits widened to a double, and a float is read from either.
void ReconcileSingles(Record& expected, const Record& actual) {
  const auto text = [](const Record& r, const char* key) {
    return r.is_object() && r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : "";
  };
  const RequestRow* row = FindRequestRow(text(expected, "interface"), text(expected, "operation"));
  if (!row || !row->singleOut || !expected.contains("out") || !actual.is_object() ||
      !actual.contains("out"))
    return;
  const char* key = row->singleOut;
  Record& out = expected["out"];
  const Record& actualOut = actual["out"];
  if (out.is_object() && actualOut.is_object() && out.contains(key) && actualOut.contains(key))
    TakeSameFloats(out[key], actualOut[key]);
}

std::string Text(const Record& line, const char* key) {
  return line.contains(key) && line[key].is_string() ? line[key].get<std::string>() : "?";
}

// "request 3 of views.json (view QORIDbsContextSpecific.GetViewPlane)", "the
// summary of views.json", "the construction of tip of views.json"; a scene
// given more than once by its place too ("views.json#2").
std::string Heading(const Record& line) {
  if (!line.is_object()) return "a record that is no object";
  std::string scene = Printable(Text(line, "scene"));
  if (line.value("position", 1) > 1) scene += "#" + std::to_string(line.value("position", 1));
  const std::string kind = line.value("record", "");
  if (kind == "request")
    return "request " + std::to_string(line.value("request", 0)) + " of " + scene + " (" +
           Printable(Text(line, "object")) + " " + Text(line, "interface") + "." +
           Text(line, "operation") + ")";
  if (kind == "construction")
    return "the construction of " + Printable(Text(line, "item")) + " of " + scene;
  return "the " + Printable(kind) + " of " + scene;
}

// A diagnostic of the comparison: at the expected file's line when the
// record is there (`line` from 1), else at the file.
std::string Diagnostic(const std::string& name, int line, const std::string& message) {
  return name + (line ? ":" + std::to_string(line) : "") + ": error: " + message + "\n";
}

// What pairs an expected record with the run's: its kind, its scene and
// place on the command line, its request or item, and how many records of
// that key came before it; so that a record missing or added puts no other
// out of step.
std::vector<std::string> Keys(const std::vector<Record>& records) {
  std::vector<std::string> keys;
  std::map<std::string, int> seen;
  for (const Record& r : records) {
    std::string key =
        r.is_object()
            ? JsonText(Record::array({r.value("record", Record()), r.value("scene", Record()),
                                      r.value("position", Record()), r.value("request", Record()),
                                      r.value("item", Record())}))
            : JsonText(r);
    keys.push_back(key + "#" + std::to_string(seen[key]++));
  }
  return keys;
}

// One line per place that differs, from the patch that turns expected into actual.
std::string Differences(const Record& expected, const Record& actual) {
  std::string text;
  for (const Record& op : Record::diff(expected, actual)) {
    std::string path = op["path"].get<std::string>();
    const std::string kind = op["op"].get<std::string>();
    // The patch appends to an array at "/-"; the place is the array's next element.
    const bool appended = path.size() >= 2 && path.compare(path.size() - 2, 2, "/-") == 0;
    if (appended) {
      path.pop_back();
      path +=
          std::to_string(expected.at(Record::json_pointer(path.substr(0, path.size() - 1))).size());
    }
    const Record::json_pointer at(path);
    const std::string place = "  " + (path.empty() ? std::string("/") : path) + ": ";
    if (kind == "add")
      text += place + "not expected, got " + JsonText(op["value"]) + "\n";
    else if (kind == "remove")
      text += place + "expected " + JsonText(expected.at(at)) + ", missing\n";
    else
      text +=
          place + "expected " + JsonText(expected.at(at)) + ", got " + JsonText(op["value"]) + "\n";
  }
  return text;
}

}  // namespace

Comparison CompareJsonLines(const std::string& expectedText, const std::string& actualText,
                            const std::string& name) {
  std::vector<int> lines;
  const std::vector<Record> expected = ReadLines(expectedText, name, &lines);
  const std::vector<Record> actual = ReadLines(actualText, "the run's output");
  const std::vector<std::string> expectedKeys = Keys(expected), actualKeys = Keys(actual);
  Comparison c;
  std::vector<bool> matched(actual.size(), false);
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto found = std::find(actualKeys.begin(), actualKeys.end(), expectedKeys[i]);
    if (found == actualKeys.end()) {
      c.diff += Diagnostic(name, lines[i],
                           Heading(expected[i]) + ": expected, but the run has no such record");
      ++c.differing;
      continue;
    }
    const size_t k = static_cast<size_t>(found - actualKeys.begin());
    matched[k] = true;
    Record e = expected[i];
    Reconcile(e, actual[k]);
    ReconcileSingles(e, actual[k]);
    if (e == actual[k]) continue;
    c.diff += Diagnostic(name, lines[i], Heading(e) + " differs:") + Differences(e, actual[k]);
    ++c.differing;
  }
  for (size_t k = 0; k < actual.size(); ++k) {
    if (matched[k]) continue;
    c.diff += Diagnostic(name, 0, Heading(actual[k]) + ": not expected, the run has it") +
              "  got " + JsonText(actual[k]) + "\n";
    ++c.differing;
  }
  return c;
}

}  // namespace kevhost

namespace kevhost {

Comparison CompareWithExpected(const std::string& path, const std::string& actual) {
  return CompareJsonLines(ReadInputFile(path, Failure(kBadInput, path, "", "cannot read")), actual,
                          Printable(path));
}

}  // namespace kevhost
