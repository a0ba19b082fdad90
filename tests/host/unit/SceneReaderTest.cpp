// A large array of the root read in parts side by side gives the very
// values, and refuses the very texts, that a reading in order does: where
// the guessed starts of the parts are right, where they fall inside an
// element or inside a long string, and where the array ends before a part
// begins.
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
    EXPECT_NE(Read(text.substr(0, cut), kParted[1]).find("refused"), std::string::npos) << "cut at " << cut;
}

TEST(SceneReaderParts, AKeyGivenTwiceInAnElementOfAnyPartIsRefused) {
  std::string text = Scene(3000);
  const size_t element = text.find("{\"object\": \"view-2500\"");
  text.insert(element + 1, "\"object\": 1, ");
  const std::string refused = "refused at " + std::to_string(element + 14) + ": key \"object\" given twice in one object";
  EXPECT_EQ(Read(text, kParted[1]), refused);
  EXPECT_EQ(Read(text, kInOrder), refused);
}

}  // namespace
}  // namespace kevhost
