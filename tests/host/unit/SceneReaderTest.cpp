// A large array of the root read in parts side by side gives the very
// values, and refuses the very texts, that a reading in order does: where
// the guessed starts of the parts are right, where they fall inside an
// element or inside a long string, and where the array ends before a part
// begins.
#include "FaultWords.h"
#include "SceneReader.h"
#include "TapeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kevhost {
namespace {

// The values as read in order, or "refused".
std::string Read(const std::string& text, const ReadingOptions& options) {
  SceneStrings strings;
  const ValuesRead read = ReadValues(text, strings, options);
  if (!read.tape)
    return "refused at " + std::to_string(read.fault.offset) + ": " + FaultWords(text, read.fault);
  return kevtest::TapeText(*read.tape);
}

const ReadingOptions kInOrder{std::numeric_limits<size_t>::max(), 1};
const ReadingOptions kParted[] = {{0, 2}, {0, 4}, {0, 7}};

void ExpectSameReading(const std::string& text, const std::string& what) {
  const std::string inOrder = Read(text, kInOrder);
  for (const ReadingOptions& parted : kParted)
    EXPECT_EQ(Read(text, parted), inOrder) << what << ", " << parted.threads << " threads";
}

// A scene of `count` objects and requests whose elements hold what makes a
// guessed start wrong or a part's reading hard: "}, {" inside strings and
// inside nested arrays of objects, escapes, text beyond ASCII, keys met
// first in any part.
std::string Scene(int count) {
  std::string objects, requests;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    objects += (i ? ", " : "") + std::string("{\"id\": \"view-") + n +
               "\", \"note\": \"a }, {\\\"b\\\" \\u00e9\\ud83d\\ude00 \xc3\xa9\", \"k" +
               std::to_string(i % 37) + "\": " + std::to_string(i * 0.25) +
               ", \"list\": [{\"a\": 1}, {\"b\": [true, false, null]},\n {\"c\": -" + n +
               "e-3}], \"deep\": [[[" + n + "]]]}";
    requests += (i ? ",\n  " : "") + std::string("{\"object\": \"view-") + n +
                "\", \"args\": {\"flags\": " + n + "}}";
  }
  return "{\"sheet\": {\"size\": [297, 210]},\n \"objects\": [" + objects +
         "],\n \"requests\": [\n  " + requests + "], \"empty\": [], \"last\": [{}, {}]}";
}

TEST(SceneReaderParts, TheSameValuesAsAReadingInOrder) {
  for (const int count : {1, 2, 3, 10, 400, 3000}) {
    const std::string text = Scene(count);
    ASSERT_EQ(Read(text, kInOrder).find("refused"), std::string::npos) << count;
    ExpectSameReading(text, std::to_string(count) + " objects");
  }
  ExpectSameReading("[[{}, {}], [{}, {}, {}]]", "an array at the root");
  ExpectSameReading("{\"a\": [1, 2, 3], \"b\": [{}, {} ,{}]}", "small arrays");
}

// A scene whose elements hold a string long enough to reach from one part
// into the next: `before` small objects, then an object with a list of
// `numbers` zeros (its values filling more than a block of the tape when
// there are thousands) and an alias of "{}," `repeats` times, then `blanks`
// blanks before its id, then another object. A part guessed to begin inside
// the alias takes its "{}" for elements, reads on past the alias's end and
// takes the blanks for a string; the values in order are the scene's own.
struct LongString {
  size_t before, numbers, repeats, blanks;
};
std::string AliasOfBraces(const LongString& shape) {
  std::string objects, zeros, alias;
  for (size_t i = 0; i < shape.before; ++i)
    objects += "{\"id\": \"v" + std::to_string(i) + "\", \"type\": \"QORTPSView\"}, ";
  for (size_t i = 0; i < shape.numbers; ++i) zeros += i ? ",0" : "0";
  for (size_t i = 0; i < shape.repeats; ++i) alias += "{},";
  return "{\"objects\": [" + objects + "{\"type\": \"QORTPSView\", \"list\": [" + zeros +
         "], \"data\": {\"QORIAlias\": {\"alias\": \"" + alias + "\"}}," +
         std::string(shape.blanks, ' ') +
         "\"id\": \"view1\"}, {\"id\": \"view2\", \"type\": \"QORTPSView\"}], \"requests\": "
         "[{\"object\": \"view1\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": "
         "\"ComputeViewBox\"}]}";
}

// Whether a part's reader writes over what the reading in order keeps
// depends on where the parts are guessed to begin and on which thread comes
// first: texts of a few sizes, each read many times with each count of
// threads. The long string is met by the first part's reader, or by that of
// a part that is kept (the string in its last element, the element longer
// than a block of the tape).
TEST(SceneReaderParts, APartGuessedInsideAStringSpoilsNoValue) {
  const LongString shapes[] = {{0, 0, 45, 10},
                               {0, 0, 300, 300},
                               {0, 0, 3000, 3000},
                               {30, 0, 300, 30},
                               {3000, 5000, 60000, 10}};
  for (const LongString& shape : shapes) {
    const std::string text = AliasOfBraces(shape);
    const std::string inOrder = Read(text, kInOrder);
    ASSERT_EQ(inOrder.find("refused"), std::string::npos) << text;
    for (const unsigned threads : {2, 3, 4, 7})
      for (int round = 0; round < 50; ++round)
        ASSERT_TRUE(Read(text, {0, threads}) == inOrder)
            << text.size() << " bytes, " << threads << " threads, round " << round;
  }
  // About 11 MiB, read as a scene file is and with parts from its first byte.
  const std::string large = AliasOfBraces({0, 0, 2800000, size_t(3) << 20});
  const std::string inOrder = Read(large, kInOrder);
  for (int round = 0; round < 4; ++round)
    for (const ReadingOptions& parted : {ReadingOptions{}, ReadingOptions{0, 4}})
      ASSERT_TRUE(Read(large, parted) == inOrder) << parted.threads << " threads, round " << round;
}

TEST(SceneReaderParts, TheSameTextsRefused) {
  const std::string text = Scene(3000);
  const size_t requests = text.find("\"requests\"");
  // A fault at each of these places: early, about where each part begins,
  // inside the last element of an array, after the arrays.
  const size_t places[] = {text.find("view-7\""),
                           text.size() / 4,
                           text.size() / 3,
                           text.size() / 2,
                           requests - 40,
                           requests + 300,
                           text.find("\"empty\"") - 3,
                           text.size() - 2};
  for (const size_t at : places) {
    for (const char* fault : {"\x01", "]", "{", ",,", "\"", "\xff"}) {
      std::string bad = text;
      bad.insert(at, fault);
      const std::string inOrder = Read(bad, kInOrder);
      for (const ReadingOptions& parted : kParted)
        EXPECT_EQ(Read(bad, parted), inOrder)
            << "fault " << testing::PrintToString(std::string(fault)) << " at " << at;
    }
  }
  for (const size_t cut : {text.size() / 2, requests + 500, text.size() - 1})
    EXPECT_NE(Read(text.substr(0, cut), kParted[1]).find("refused"), std::string::npos)
        << "cut at " << cut;
}

TEST(SceneReaderParts, AKeyGivenTwiceInAnElementOfAnyPartIsRefused) {
  std::string text = Scene(3000);
  const size_t element = text.find("{\"object\": \"view-2500\"");
  text.insert(element + 1, "\"object\": 1, ");
  const std::string refused =
      "refused at " + std::to_string(element + 14) + ": key \"object\" given twice in one object";
  EXPECT_EQ(Read(text, kParted[1]), refused);
  EXPECT_EQ(Read(text, kInOrder), refused);
}

// A large objects array followed by a larger requests array, whose
// elements open otherwise: each array's parts are guessed inside it, and
// every part guessed is kept.
TEST(SceneReaderParts, PartsAreGuessedInsideTheArrayBeingRead) {
  std::string objects, requests;
  for (int i = 0; i < 4000; ++i) {
    objects += (i ? ", " : "") + std::string("{\"id\": \"view-") + std::to_string(i) +
               "\", \"type\": \"QORTPSView\"}";
    for (int k = 0; k < 3; ++k)
      requests += (i || k ? ", " : "") + std::string("{\"object\": \"view-") + std::to_string(i) +
                  "\", \"operation\": \"ComputeViewBox\", \"args\": {\"flags\": 1}}";
  }
  const std::string text = "{\"objects\": [" + objects + "],\n \"requests\": [" + requests + "]}";
  for (const unsigned threads : {2u, 4u}) {
    SceneStrings strings;
    const ValuesRead read = ReadValues(text, strings, {0, threads});
    ASSERT_TRUE(read.tape) << FaultWords(text, read.fault);
    EXPECT_EQ(read.partsGuessed, 2 * (threads - 1)) << threads << " threads";
    EXPECT_EQ(read.partsKept, read.partsGuessed) << threads << " threads";
  }
}

// The text's first fault is the one told, as a kind at its offset, in
// order and in parts alike, and worded with what the text holds there.
TEST(SceneReaderFaults, TheFirstFaultAtItsPlace) {
  const std::string longNumber = std::string(100000, '1') + "e999";
  const struct {
    std::string text;
    size_t offset;
    std::string words;
  } kCases[] = {
      {"{\"objects\": [tru],\n \"requests\": [{\"object\": \"v\", \"object\": \"w\"}]}", 13,
       "malformed JSON: expected true, false or null, found 'tru'"},
      {"{\"workshop\": \"1e999\",\n \"objects\": 1e999}", 34,
       "non-finite number 1e999 (beyond double range)"},
      {"[" + longNumber + "]", 1,
       "non-finite number " + std::string(64, '1') + "...(100004 bytes) (beyond double range)"},
      {"{\"a\": 1, \"b\": 2, \"a\": 3}", 17, "key \"a\" given twice in one object"},
      {"", 0, "malformed JSON: expected a value, found the end of the text"},
      {"{\"a\" 1}", 5, "malformed JSON: expected ':' after a key, found '1'"},
      {"{\"a\": 1,}", 8, "malformed JSON: expected a key (a string in double quotes), found '}'"},
      {"{\"a\": 1 \"b\": 2}", 8, "malformed JSON: expected ',' or '}' after a member, found '\"'"},
      {"[1 2]", 3, "malformed JSON: expected ',' or ']' after an element, found '2'"},
      {"{} x", 3, "malformed JSON: expected the end of the text after its value, found 'x'"},
      {"[1.]", 1,
       "malformed JSON: invalid number '1.' (a digit is due after a sign, a point or an "
       "exponent's e)"},
      {"[\"abc", 1, "malformed JSON: a string opened here is not closed before the text ends"},
      {"[\"a\tb\"]", 3,
       "malformed JSON: control character '\t' in a string, where JSON writes an escape"},
      {"[\"a\\qb\"]", 3, "malformed JSON: invalid escape '\\q' in a string"},
      {"[\"\\ud800x\"]", 2,
       "malformed JSON: escape '\\ud800' is half of a surrogate pair, without the other half"},
      {"[\"v\xff\"]", 3, "malformed JSON: invalid UTF-8 in a string, found '\xff'"},
      {std::string("{\"a\": 1}\0{", 10), 8, "malformed JSON: a NUL byte"},
      {std::string(40, '[') + std::string(40, ']'), 32, "nesting deeper than 32 levels"},
  };
  for (const auto& c : kCases) {
    const std::string expected = "refused at " + std::to_string(c.offset) + ": " + c.words;
    EXPECT_EQ(Read(c.text, kInOrder), expected) << c.text.substr(0, 80);
    for (const ReadingOptions& parted : kParted)
      EXPECT_EQ(Read(c.text, parted), expected) << c.text.substr(0, 80);
  }
}

// The values a text may hold are bounded by its size: a text of dense
// numbers is read when its size allows them all, and refused at its last
// value when it allows one fewer, in order and in parts (whose values are
// bounded together).
TEST(SceneReaderFaults, NoMoreValuesThanTheBound) {
  const std::string element = "{\"z\": [0,0,0,0,0,0,0,0,0,0]}";  // 12 values
  const uint64_t count = 40000, values = 2 + 12 * count;
  std::string text = "{\"objects\": [";
  for (uint64_t i = 0; i < count; ++i) text += (i ? ", " : "") + element;
  text += "]}";
  const size_t size = static_cast<size_t>(kValuesPerByte * (values - kValuesAnyText));
  ASSERT_EQ(MaxValues(size), values);
  ASSERT_GT(size, text.size());
  const std::string fits = text + std::string(size - text.size(), ' ');
  const std::string dense = text + std::string(size - 1 - text.size(), ' ');
  const std::string refused = "refused at " + std::to_string(text.rfind('0')) +
                              ": more values than a scene's text may hold (one for every 4 of "
                              "its bytes, and 65536 whatever its size)";
  EXPECT_EQ(Read(fits, kInOrder).find("refused"), std::string::npos);
  EXPECT_EQ(Read(dense, kInOrder), refused);
  for (const ReadingOptions& parted : kParted) {
    EXPECT_EQ(Read(fits, parted).find("refused"), std::string::npos) << parted.threads;
    EXPECT_EQ(Read(dense, parted), refused) << parted.threads;
  }
}

}  // namespace
}  // namespace kevhost
