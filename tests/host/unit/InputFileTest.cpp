// A scene file that changes while it is read (a generator writing it again,
// cutting it short first) is refused with a message, whatever the change;
// the host never dies of it, and a file left alone is read whole. The test
// changes the file where the reader lets a test in: after its first block.
#include "InputFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace kevhost {
namespace {

namespace fs = std::filesystem;

// Larger than the reader's first block, so that some of it is read after
// the change.
const std::string kText = "{\"objects\": [" + std::string(size_t(1) << 20, ' ') + "]}";

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Each change made to the file while it is read.
struct Change {
  const char* name;
  void (*make)(const std::string& path);
};

const Change kChanges[] = {
    {"cut short", [](const std::string& path) { fs::resize_file(fs::u8path(path), 1000); }},
    {"emptied", [](const std::string& path) { fs::resize_file(fs::u8path(path), 0); }},
    {"grown", [](const std::string& path) { fs::resize_file(fs::u8path(path), 2 * kText.size()); }},
    // The same size, its bytes written again (said by the time of writing,
    // set apart from the first however coarse the system's clock).
    {"written again",
     [](const std::string& path) {
       const fs::path file = fs::u8path(path);
       const fs::file_time_type written = fs::last_write_time(file);
       Write(file, std::string(kText.size(), 'x'));
       fs::last_write_time(file, written + std::chrono::seconds(2));
     }},
};

// A file of its own for each test, in the system's folder for temporary files.
fs::path NewPath() {
  std::random_device random;
  return fs::temp_directory_path() /
         ("kevhost-input-" + std::to_string(random()) + "-" + std::to_string(random()) + ".json");
}

// The bounds a scene is read with: none, and one far beyond the file.
std::optional<InputBound> Bounds(int i) {
  if (i == 0) return std::nullopt;
  return InputBound{size_t(1) << 30, Failure(kBadInput, "too large")};
}

class InputFile : public ::testing::Test {
 protected:
  void TearDown() override {
    SetReadingHook(nullptr);
    fs::remove(_path);
  }
  // Whether reading the file with the bound gives its text, or the failure it throws.
  std::string Read(const std::optional<InputBound>& bound) const {
    try {
      const std::string text = ReadInputFile(
          _path.u8string(), Failure(kBadInput, "source", "", "cannot read the scene"), bound);
      return text == kText ? "read whole" : std::to_string(text.size()) + " other bytes";
    } catch (const Failure& refused) {
      return refused.Text() + (refused.Status() == kBadInput ? "" : " (not bad input)");
    }
  }
  const fs::path _path = NewPath();
};

TEST_F(InputFile, AFileLeftAloneIsReadWhole) {
  for (const ReadingHook hook : {ReadingHook(nullptr), ReadingHook([](const std::string&) {})})
    for (int bound = 0; bound < 2; ++bound) {
      SetReadingHook(hook);
      Write(_path, kText);
      EXPECT_EQ(Read(Bounds(bound)), "read whole");
    }
}

TEST_F(InputFile, AFileChangedWhileReadIsRefused) {
  static const Change* change;
  for (const Change& each : kChanges)
    for (int bound = 0; bound < 2; ++bound) {
      change = &each;
      Write(_path, kText);
      SetReadingHook([](const std::string& path) { change->make(path); });
      EXPECT_EQ(Read(Bounds(bound)),
                "source: cannot read the scene: the file changed while it was read")
          << each.name << (bound ? ", bound" : "");
    }
}

}  // namespace
}  // namespace kevhost
