// What the module prints while a run's requests act is captured once for
// them all and handed to each request exactly: whatever the bytes, however
// much, through the C stream or the descriptor itself, and nothing to a
// request that printed nothing; in a forked child as in its parent.
#include "ModuleOutput.h"
#include "System.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {
namespace {

using Lines = std::vector<std::string>;

void Stdio(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }
void Raw(const std::string& bytes) { kevtest::WriteStandardOutputDescriptor(bytes); }

std::string EveryByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Many lines, larger than any block the capture reads at once, and than a pipe holds.
std::string Large(char mark) {
  std::string bytes;
  for (int i = 0; bytes.size() < (size_t(3) << 20); ++i)
    bytes += mark + std::to_string(i) + std::string(50, mark) + "\n";
  return bytes;
}

Lines LinesOf(const std::string& bytes) {
  Lines lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

struct Act {
  std::function<void()> print;
  Lines printed;
};

std::vector<Act> Acts() {
  const std::string every = EveryByte(), stdioLarge = Large('s'), rawLarge = Large('r');
  std::vector<Act> acts = {
      {[] {}, {}},
      {[] { std::printf("one line\n"); }, {"one line"}},
      {[] { std::fputs("left in the stream's buffer", stdout); }, {"left in the stream's buffer"}},
      {[] { Raw("through the descriptor\n"); }, {"through the descriptor"}},
      {[] {
         std::printf("stream\n");
         std::fflush(stdout);
         Raw("then descriptor\n");
       },
       {"stream", "then descriptor"}},
      {[] { Raw(std::string(3, '\0')); }, {std::string(3, '\0')}},
      {[every] { Raw(every); }, LinesOf(every)},
      {[every] { Stdio(every); }, LinesOf(every)},
      {[stdioLarge] { Stdio(stdioLarge); }, LinesOf(stdioLarge)},
      {[rawLarge] { Raw(rawLarge); }, LinesOf(rawLarge)},
  };
  // A byte of each value alone, each act after one that printed nothing.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    acts.push_back({[] {}, {}});
    acts.push_back({[byte] { Raw(byte); }, LinesOf(byte == "\n" ? std::string("\n") : byte)});
    acts.push_back({[byte] { Stdio(byte); }, byte == "\n" ? Lines{""} : Lines{byte}});
  }
  acts.push_back({[] {}, {}});
  return acts;
}

TEST(ModuleOutputs, EachActGetsExactlyWhatItPrinted) {
  const std::vector<Act> acts = Acts();
  std::vector<ModuleOutput> outputs(acts.size());
  std::vector<int> asked(acts.size());
  ModuleOutputs capture;
  for (size_t i = 0; i < acts.size(); ++i)
    capture.Capture(acts[i].print, [&outputs, &asked, i]() -> ModuleOutput& {
      ++asked[i];
      return outputs[i];
    });
  capture.Finish();
  for (size_t i = 0; i < acts.size(); ++i) {
    EXPECT_EQ(outputs[i].printed.size(), acts[i].printed.size()) << "act " << i;
    EXPECT_TRUE(outputs[i].printed == acts[i].printed) << "act " << i;
    // An act's place is asked for once for its printed lines, and not at all when it printed none.
    EXPECT_EQ(asked[i], acts[i].printed.empty() ? 0 : 1) << "act " << i;
  }
}

TEST(ModuleOutputs, OneActAlone) {
  EXPECT_EQ(CaptureModuleOutput([] {}).printed, Lines{});
  EXPECT_EQ(CaptureModuleOutput([] {
              std::printf("a\n");
              std::fflush(stdout);
              Raw(std::string("b\0c\n", 4));
              std::printf("unflushed");
            }).printed,
            (Lines{"a", std::string("b\0c", 3), "unflushed"}));
}

TEST(ModuleOutputs, AForkedChildCapturesOnItsOwn) {
  if (!kevtest::ForksProcesses()) GTEST_SKIP() << "this system forks no process";
  EXPECT_EQ(CaptureModuleOutput([] { std::printf("parent\n"); }).printed, Lines{"parent"});
  const std::string large = Large('c');
  const std::optional<std::string> child = kevtest::InForkedChild([&large] {
    const Lines printed = CaptureModuleOutput([&large] { Raw(large); }).printed;
    return std::string(printed == LinesOf(large) ? "all printed" : "not all printed");
  });
  EXPECT_EQ(child, std::optional<std::string>("all printed"));
  EXPECT_EQ(CaptureModuleOutput([] { std::printf("parent again\n"); }).printed,
            Lines{"parent again"});
}

}  // namespace
}  // namespace kevhost
