// The rows of a large output, laid out by several threads, reach the sink
// whole and in order; a row or a sink that throws ends the writing with its
// exception, the threads stopped.
#include "Rows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kevhost {
namespace {

// Row i: its number and a length that varies, so that slices differ in size.
void Row(std::string& text, size_t i) {
  text += std::to_string(i);
  text.append(i % 7, '.');
  text += '\n';
}

std::string Expected(const std::string& head, size_t count) {
  std::string text = head;
  for (size_t i = 0; i < count; ++i) Row(text, i);
  return text;
}

TEST(Rows, EveryRowInOrderAfterTheHead) {
  for (const size_t count : {0, 1, 1023, 1024, 1025, 4097, 300000}) {
    std::string written, text = "head\n";
    WriteRows(count, Row, text, Into(written));
    written += text;  // what stays in the text is the caller's to hand on
    EXPECT_EQ(written, Expected("head\n", count)) << count << " rows";
  }
}

TEST(Rows, ARowThatThrowsEndsTheWritingAfterTheRowsBeforeItsSlice) {
  constexpr size_t failing = 50000;
  std::string written, text;
  const RowWriter row = [](std::string& t, size_t i) {
    if (i == failing) throw std::runtime_error("row " + std::to_string(i));
    Row(t, i);
  };
  EXPECT_THROW(WriteRows(200000, row, text, Into(written)), std::runtime_error);
  written += text;
  const std::string before = Expected("", failing);
  EXPECT_LE(written.size(), before.size());
  EXPECT_EQ(written, before.substr(0, written.size()));
}

TEST(Rows, ASinkThatThrowsEndsTheWriting) {
  std::string text;
  size_t handed = 0;
  const TextSink sink = [&handed](std::string_view) {
    if (++handed == 2) throw std::runtime_error("the output is gone");
  };
  EXPECT_THROW(WriteRows(1000000, Row, text, sink), std::runtime_error);
  EXPECT_EQ(handed, 2u);
}

}  // namespace
}  // namespace kevhost
