// Compares two JSON Lines files value by value: members in any order,
// numbers by value (45 equals 45.0), so that expected files can be written by
// hand. An expected text may hold "{line}" where an assertion line carries
// the source line of its check, which no rule fixes: it matches a number
// padded to four columns. Prints each line that differs and exits 1 when any does.
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool ReadLines(const char* path, std::vector<nlohmann::json>& values) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read " << path << '\n';
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    try {
      values.push_back(nlohmann::json::parse(line));
    } catch (const nlohmann::json::exception& e) {
      std::cerr << path << ':' << number << ": " << e.what() << '\n';
      return false;
    }
  }
  return true;
}

std::string RegexEscaped(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// Takes the actual text wherever an expected text with "{line}" matches it.
void Reconcile(nlohmann::json& expected, const nlohmann::json& actual) {
  if (expected.is_string() && actual.is_string()) {
    const std::string e = expected.get<std::string>();
    const size_t at = e.find("{line}");
    if (at == std::string::npos) return;
    const std::regex pattern(RegexEscaped(e.substr(0, at)) + " *[0-9]{1,}" + RegexEscaped(e.substr(at + 6)));
    if (std::regex_match(actual.get<std::string>(), pattern)) expected = actual;
  } else if (expected.is_array() && actual.is_array()) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) Reconcile(expected[i], actual[i]);
  } else if (expected.is_object() && actual.is_object()) {
    for (auto& [key, value] : expected.items())
      if (actual.contains(key)) Reconcile(value, actual[key]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: jsonl_equal EXPECTED ACTUAL\n";
    return 2;
  }
  std::vector<nlohmann::json> expected, actual;
  if (!ReadLines(argv[1], expected) || !ReadLines(argv[2], actual)) return 2;
  int differences = 0;
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    nlohmann::json e = i < expected.size() ? expected[i] : nlohmann::json();
    const nlohmann::json a = i < actual.size() ? actual[i] : nlohmann::json();
    Reconcile(e, a);
    if (e == a) continue;
    ++differences;
    std::cerr << "line " << i + 1 << " differs\n  expected: " << e.dump() << "\n  actual:   " << a.dump() << '\n';
  }
  if (expected.size() != actual.size())
    std::cerr << "expected " << expected.size() << " lines, got " << actual.size() << '\n';
  return differences ? 1 : 0;
}
