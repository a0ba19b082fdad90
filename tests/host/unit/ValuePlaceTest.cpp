// A fault of a value is said at the line and column where the value begins,
// found again in the text by the path the fault gives: for every value of a
// scene whose keys a path shows cut, escaped, or holding dots and brackets
// (a path that two values share names either; these name one), and for
// texts that no longer hold the value.
#include "Printable.h"
#include "SceneNode.h"
#include "SceneReader.h"
#include "SceneText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kevhost {
namespace {

// "LINE:COLUMN" of the byte at `offset`, counted by hand: columns in characters.
std::string LineColumnOf(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n')
      line++, column = 1;
    else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      ++column;
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// Every string of the value (which holds no number), with the path a fault there gives.
void Strings(const Node& n, std::vector<std::pair<std::string, std::string>>& found) {
  if (n.IsObject())
    for (const auto& [key, member] : n.Members()) Strings(member, found);
  else if (n.IsArray())
    for (const Node& element : n.Elements()) Strings(element, found);
  else if (!n.IsNull() && !n.IsBool())
    found.push_back({n.String(), Printable(n.Path())});
}

TEST(ValuePlace, EveryStringOfTheSceneIsFoundByItsPath) {
  const std::string longKey(100, 'k');
  const std::string text =
      "{\"objects\": [\n"
      "  {\"id\": \"s1\", \"a.b\": \"s2\", \"a\": {\"c\": \"s3\"}, \"p.q\": {\"r\": \"s17\"},"
      "   \"p\": {\"q\": true, \"s\": {\"t\": \"s18\"}}},\n"
      "  {\"x[1]\": {\"y\": \"s4\"}, \"x\": [\"s5\", [\"s6\", {\"}\": \"s7\"}]]},\n"
      "  {\"" +
      longKey + "\": \"s8\", \"" + longKey +
      "x\": \"s9\"},\n"
      "  {\"line\\nbreak\": \"s10\", \"\\u00e9t\\u00e9\": \"s11\", \"ét\": [\"s12\"]},\n"
      "\t{\"\": \"s13\", \"q\\\"uote\": \"s14\", \"skip\": [\"{\", \"]\\\"\", true, null],"
      " \"after\": \"s15\"}],\n"
      " \"requests\": [\"s16\"]}";
  SceneStrings strings;
  const std::string scene = "values.json";
  const std::unique_ptr<SceneTape> tape = ReadSceneValues(text, strings, scene);
  std::vector<std::pair<std::string, std::string>> found;
  Strings(Node(*tape, 0, scene), found);
  ASSERT_EQ(found.size(), 20u);  // s1 to s18, and the two strings of "skip"
  for (const auto& [value, path] : found) {
    if (value[0] != 's') continue;
    const size_t at = text.find("\"" + value + "\"");
    EXPECT_EQ(PlaceOfValue(text, path), LineColumnOf(text, at)) << value << " at " << path;
  }
}

TEST(ValuePlace, WhatATextNoLongerHoldsIsPlacedAsFarAsItGoes) {
  const std::string text = "\n  {\"objects\": [{\"id\": 5}, {\"type\": \"T\"}], \"e\": []}";
  const struct {
    const char* path;
    const char* place;
  } kCases[] = {
      {"top level", "2:3"},
      {"objects[1].id", "2:27"},    // a member the object lacks: the object
      {"objects[7].id", "2:15"},    // an element beyond the array's: the array
      {"e[0]", "2:48"},             // none in an empty array
      {"objects[0].id.x", "2:23"},  // below a value that holds nothing: the value
      {"requests[0]", ""},          // not even the first step
  };
  for (const auto& c : kCases) EXPECT_EQ(PlaceOfValue(text, c.path), c.place) << c.path;
  EXPECT_EQ(PlaceOfValue("[1, 2", "x"), "");
  EXPECT_EQ(PlaceOfValue("{\"x\": [1, ", "x[3]"), "1:7");
  EXPECT_EQ(PlaceOfValue("{\"x\": \"unclosed", "x.y"), "1:7");
}

}  // namespace
}  // namespace kevhost
