/*
 * Parses both texts into one JSON value per non-empty line and compares them by position, so a
 * record missing in the middle shifts all that follow. Each expected record is first reconciled
 * with its actual one, which replaces matching "{line}" texts by the actual text; what still
 * differs is then described from a JSON patch between the two. Nothing is kept between calls.
 */
#include "Expect.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <vector>

namespace kevhost {
namespace {

// Members compare in any order.
using Json = nlohmann::json;

std::vector<Json> ReadLines(const std::string& text, const std::string& name) {
  std::vector<Json> values;
  std::istringstream in(text);
  std::string line;
  // Blank lines count here though they add no value, so `number` is the line in the text and can
  // run ahead of the record's position.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    try {
      values.push_back(Json::parse(line));
    } catch (const Json::exception& e) {
      throw ExpectError(name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return values;
}

std::string RegexEscaped(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// Takes the actual text wherever an expected text with "{line}" matches it.
void Reconcile(Json& expected, const Json& actual) {
  if (expected.is_string() && actual.is_string()) {
    const std::string e = expected.get<std::string>();
    const size_t at = e.find("{line}");
    if (at == std::string::npos) return;
    // Only the first "{line}" is a placeholder; the 6 is its length. "at {line}: x" matches "at
    // 45: x", as any run of spaces may precede the digits.
    const std::regex pattern(RegexEscaped(e.substr(0, at)) + " *[0-9]{1,}" + RegexEscaped(e.substr(at + 6)));
    if (std::regex_match(actual.get<std::string>(), pattern)) expected = actual;
  } else if (expected.is_array() && actual.is_array()) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) Reconcile(expected[i], actual[i]);
  } else if (expected.is_object() && actual.is_object()) {
    for (auto& [key, value] : expected.items())
      if (actual.contains(key)) Reconcile(value, actual[key]);
  }
}

// The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw in the
// middle of a report.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Text(const Json& line, const char* key) {
  // The contains test must come first: indexing a const value by an absent key is undefined. It is
  // also false for a value that is not an object.
  return line.contains(key) && line[key].is_string() ? line[key].get<std::string>() : "?";
}

std::string Heading(int number, const Json& line) {
  std::string heading = "request " + std::to_string(number);
  if (line.is_object())
    heading += " (" + Text(line, "object") + " " + Text(line, "interface") + "." + Text(line, "operation") + ")";
  return heading;
}

// One line per place that differs, from the patch that turns expected into actual.
std::string Differences(const Json& expected, const Json& actual) {
  std::string text;
  for (const Json& op : Json::diff(expected, actual)) {
    std::string path = op["path"].get<std::string>();
    const std::string kind = op["op"].get<std::string>();
    // The patch appends to an array at "/-"; the place is the array's next element.
    const bool appended = path.size() >= 2 && path.compare(path.size() - 2, 2, "/-") == 0;
    if (appended) {
      // For "/a/-" with two expected elements this leaves "/a/", looks up "/a" and appends its
      // size, giving "/a/2".
      path.pop_back();
      path += std::to_string(expected.at(Json::json_pointer(path.substr(0, path.size() - 1))).size());
    }
    const Json::json_pointer at(path);
    const std::string place = "  " + (path.empty() ? std::string("/") : path) + ": ";
    // A diff yields only add, remove and replace. An added place does not exist in `expected`, so
    // it is looked up there for the other two alone.
    if (kind == "add") text += place + "not expected, got " + Dump(op["value"]) + "\n";
    else if (kind == "remove") text += place + "expected " + Dump(expected.at(at)) + ", missing\n";
    else text += place + "expected " + Dump(expected.at(at)) + ", got " + Dump(op["value"]) + "\n";
  }
  return text;
}

}  // namespace

Comparison CompareJsonLines(const std::string& expectedText, const std::string& actualText, const std::string& name) {
  const std::vector<Json> expected = ReadLines(expectedText, name);
  const std::vector<Json> actual = ReadLines(actualText, "the run's output");
  Comparison c;
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (i >= expected.size()) {
      c.diff += Heading(number, actual[i]) + ": not expected\n  got " + Dump(actual[i]) + "\n";
    } else if (i >= actual.size()) {
      c.diff += Heading(number, expected[i]) + ": expected, but the run has no such request\n";
    } else {
      // Reconciled on a copy, so a placeholder that found no match stays in it and shows up in the
      // differences.
      Json e = expected[i];
      Reconcile(e, actual[i]);
      if (e == actual[i]) continue;
      c.diff += Heading(number, e) + " differs:\n" + Differences(e, actual[i]);
    }
    ++c.differing;
  }
  return c;
}

}  // namespace kevhost
