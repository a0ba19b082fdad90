// The columns a terminal gives a table's text, by which its cells are padded.
#include "Text.h"
#include "Utf8.h"

#include <gtest/gtest.h>

namespace kevhost {
namespace {

TEST(Columns, ACharacterEachButMarksAndWideCharacters) {
  const std::pair<const char*, size_t> cases[] = {
      {"", 0},
      {"view-1", 6},
      {"fa\u00E7ade", 6},                           // ç, one code point of two bytes
      {"cafe\xCC\x81", 4},                          // e and a combining acute accent
      {"\xE6\xAD\xA3\xE9\x9D\xA2\xE5\x9B\xBE", 6},  // three ideographs
      {"\xEF\xBD\x86\xEF\xBD\x95", 4},              // fullwidth f and u
      {"\xED\x95\x9C\xEA\xB8\x80", 4},              // two Hangul syllables
      {"\xE1\x84\x92\xE1\x85\xA1", 2},              // a leading consonant and a vowel jamo
      {"\xF0\x9F\x98\x80", 2},                      // an emoji
      {"\xD7\x90\xD6\xB8", 1},                      // a Hebrew letter with its point
      {"\xFF\xC3", 2},                              // bytes that are not UTF-8: one each
  };
  for (const auto& [text, columns] : cases) EXPECT_EQ(Columns(text), columns) << text;
}

TEST(Columns, CellsPaddedToTheColumnsShown) {
  EXPECT_EQ(Pad("\xE6\xAD\xA3", 4), "\xE6\xAD\xA3  ");
  EXPECT_EQ(Pad("cafe\xCC\x81", 6, Align::Right), "  cafe\xCC\x81");
  std::string row = "1   ";
  const size_t start = row.size();
  row += "\xEF\xBD\x86";
  PadFrom(row, start, 5);
  EXPECT_EQ(row, "1   \xEF\xBD\x86   ");
  EXPECT_EQ(ShownColumns("tab\tid"), 7u);  // shown as tab\tid
}

}  // namespace
}  // namespace kevhost
