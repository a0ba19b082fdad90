#include "InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

namespace kevhost {
namespace {

constexpr size_t kBlock = size_t(1) << 16;

// The size of a regular file, or 0 for anything else (a device, a pipe).
size_t KnownSize(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return 0;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<size_t>(size);
}

// Reads the stream to its end, or to the bound. A file of known size is
// read into room for one byte more than it holds, so that it is read
// without a copy; anything else into room that doubles as it fills, never
// asking for more than one byte beyond the bound.
std::string ReadAll(std::istream& in, size_t known, const Failure& failure,
                    const std::optional<InputBound>& bound) {
  // One byte beyond the limit is read to tell a text beyond it.
  const size_t limit = std::min(bound ? bound->bytes : std::numeric_limits<size_t>::max(),
                                std::numeric_limits<size_t>::max() - 1);
  if (known > limit) throw bound->tooLarge;
  std::string text(known ? known + 1 : kBlock, '\0');
  size_t size = 0;
  while (in) {
    if (size == text.size()) text.resize(text.size() * 2);
    in.read(&text[size],
            static_cast<std::streamsize>(std::min(text.size() - size, limit + 1 - size)));
    const auto got = static_cast<size_t>(in.gcount());
    const void* nul = bound ? std::memchr(&text[size], '\0', got) : nullptr;
    size += got;
    if (nul) {
      size = static_cast<size_t>(static_cast<const char*>(nul) - text.data()) + 1;
      break;
    }
    if (size > limit) throw bound->tooLarge;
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
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw failure.Because(std::strerror(errno));
  return ReadAll(in, KnownSize(file), failure, bound);
}

bool ReadsAgain(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

InputText& InputText::operator=(InputText&& other) noexcept {
  if (this == &other) return *this;
  Release();
  _text = std::move(other._text);
  _shared = std::move(other._shared);
  _mapping = other._mapping;
  _size = other._size;
  other._mapping.reset();
  return *this;
}

void InputText::Release() {
  if (_mapping) Unmap(*_mapping);
  _mapping.reset();
  std::string().swap(_text);
  _shared.reset();
}

InputText ReadInputText(const std::string& path, const Failure& failure,
                        const std::optional<InputBound>& bound) {
  const std::optional<FileMapping> mapping = MapFile(path);
  if (!mapping) return InputText(ReadInputFile(path, failure, bound));
  if (bound && mapping->size > bound->bytes) {
    Unmap(*mapping);
    throw bound->tooLarge;
  }
  // Bound, it ends at its first NUL byte, which it holds, as a read does.
  const void* nul = bound ? std::memchr(mapping->data, '\0', mapping->size) : nullptr;
  return InputText(
      *mapping,
      nul ? static_cast<size_t>(static_cast<const char*>(nul) - mapping->data) + 1 : mapping->size);
}

std::string ReadStandardInput(const Failure& failure, const std::optional<InputBound>& bound) {
  if (StandardInputClosed()) throw failure.Because("standard input is closed");
  return ReadAll(std::cin, 0, failure, bound);
}

}  // namespace kevhost
