#include "InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>

namespace kevhost {
namespace {

constexpr size_t kBlock = size_t(1) << 16;

ReadingHook readingHook = nullptr;

// What tells a regular file's states apart: its size, and when it was last
// written.
struct Stamp {
  std::uintmax_t size;
  std::filesystem::file_time_type written;
  bool operator==(const Stamp& other) const {
    return size == other.size && written == other.written;
  }
};

// The stamp of a regular file with bytes; none for anything else (a device,
// a pipe, or a file of the system's whose size says nothing of its text).
std::optional<Stamp> StampOf(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0) return std::nullopt;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return Stamp{size, written};
}

// Reads the stream to its end, or to the bound. A file of known size is
// read into room for one byte more than it holds, so that it is read
// without a copy; anything else into room that doubles as it fills, never
// asking for more than one byte beyond the bound. `afterFirstBlock`, if
// any, is called once the first block is read.
std::string ReadAll(std::istream& in, size_t known, const Failure& failure,
                    const std::optional<InputBound>& bound,
                    const std::function<void()>& afterFirstBlock = {}) {
  // One byte beyond the limit is read to tell a text beyond it.
  const size_t limit = std::min(bound ? bound->bytes : std::numeric_limits<size_t>::max(),
                                std::numeric_limits<size_t>::max() - 1);
  if (known > limit) throw bound->tooLarge;
  std::string text(known ? known + 1 : kBlock, '\0');
  size_t size = 0;
  for (bool first = true; in; first = false) {
    if (size == text.size()) text.resize(text.size() * 2);
    size_t wanted = std::min(text.size() - size, limit + 1 - size);
    if (first && afterFirstBlock) wanted = std::min(wanted, kBlock);
    in.read(&text[size], static_cast<std::streamsize>(wanted));
    const auto got = static_cast<size_t>(in.gcount());
    const void* nul = bound ? std::memchr(&text[size], '\0', got) : nullptr;
    size += got;
    if (nul) {
      size = static_cast<size_t>(static_cast<const char*>(nul) - text.data()) + 1;
      break;
    }
    if (size > limit) throw bound->tooLarge;
    if (first && afterFirstBlock) afterFirstBlock();
  }
  if (in.bad()) throw failure.Because(std::strerror(errno));
  text.resize(size);
  return text;
}

}  // namespace

std::string ReadInputFile(const std::string& path, const Failure& failure,
                          const std::optional<InputBound>& bound) {
  // The path is UTF-8 on every system; on Windows the stream opens it wide.
  const std::filesystem::path file = std::filesystem::u8path(path);
  const std::optional<Stamp> before = StampOf(file);
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw failure.Because(std::strerror(errno));
  std::string text =
      ReadAll(in, before ? static_cast<size_t>(before->size) : 0, failure, bound, [&path] {
        if (readingHook) readingHook(path);
      });
  // Read whole (or to its NUL byte), the file has the size it had, and is
  // as it was after the read: what was read is the file's one state.
  const bool endedAtNul = bound && !text.empty() && text.back() == '\0';
  if (before && ((!endedAtNul && text.size() != before->size) || !(StampOf(file) == before)))
    throw failure.Because("the file changed while it was read");
  return text;
}

void SetReadingHook(ReadingHook hook) { readingHook = hook; }

bool ReadsAgain(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

std::string ReadStandardInput(const Failure& failure, const std::optional<InputBound>& bound) {
  if (StandardInputClosed()) throw failure.Because("standard input is closed");
  return ReadAll(std::cin, 0, failure, bound);
}

}  // namespace kevhost
