#include "Expect.h"

#include "Failure.h"
#include "InputFile.h"
#include "Json.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace kevhost {
namespace {

// A record as compared: its members in any order.
using Record = nlohmann::json;

std::vector<Record> ReadLines(const std::string& text, const std::string& name) {
  std::vector<Record> values;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    try {
      values.push_back(Record::parse(line));
    } catch (const Record::exception& e) {
      throw Failure(kBadInput, name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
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

std::string Text(const Record& line, const char* key) {
  return line.contains(key) && line[key].is_string() ? line[key].get<std::string>() : "?";
}

// "request 3 (view QORIDbsContextSpecific.GetViewPlane)"; records of other kinds by their line.
std::string Heading(int number, const Record& line) {
  if (line.is_object() && line.value("record", "") == "request")
    return "request " + std::to_string(line.value("request", 0)) + " (" + Text(line, "object") +
           " " + Text(line, "interface") + "." + Text(line, "operation") + ")";
  return "line " + std::to_string(number) + " (" + (line.is_object() ? Text(line, "record") : "?") +
         ")";
}

// What pairs an expected record with the run's: its kind, its scene and its
// request or item, and how many records of that key came before it; so that
// a record missing or added puts no other out of step.
std::vector<std::string> Keys(const std::vector<Record>& records) {
  std::vector<std::string> keys;
  std::map<std::string, int> seen;
  for (const Record& r : records) {
    std::string key =
        r.is_object()
            ? JsonText(Record::array({r.value("record", Record()), r.value("scene", Record()),
                                      r.value("request", Record()), r.value("item", Record())}))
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
  const std::vector<Record> expected = ReadLines(expectedText, name);
  const std::vector<Record> actual = ReadLines(actualText, "the run's output");
  const std::vector<std::string> expectedKeys = Keys(expected), actualKeys = Keys(actual);
  Comparison c;
  std::vector<bool> matched(actual.size(), false);
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto found = std::find(actualKeys.begin(), actualKeys.end(), expectedKeys[i]);
    if (found == actualKeys.end()) {
      c.diff += Heading(static_cast<int>(i) + 1, expected[i]) +
                ": expected, but the run has no such record\n";
      ++c.differing;
      continue;
    }
    const size_t k = static_cast<size_t>(found - actualKeys.begin());
    matched[k] = true;
    Record e = expected[i];
    Reconcile(e, actual[k]);
    if (e == actual[k]) continue;
    c.diff += Heading(static_cast<int>(i) + 1, e) + " differs:\n" + Differences(e, actual[k]);
    ++c.differing;
  }
  for (size_t k = 0; k < actual.size(); ++k) {
    if (matched[k]) continue;
    c.diff += Heading(static_cast<int>(k) + 1, actual[k]) + ": not expected\n  got " +
              JsonText(actual[k]) + "\n";
    ++c.differing;
  }
  return c;
}

}  // namespace kevhost

namespace kevhost {

Comparison CompareWithExpected(const std::string& path, const std::string& actual) {
  return CompareJsonLines(ReadInputFile(path, Failure(kBadInput, "cannot read " + path)), actual,
                          path);
}

}  // namespace kevhost
