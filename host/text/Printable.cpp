#include "Printable.h"

#include "Utf8.h"

#include <cstdint>
#include <cstdio>

namespace kevhost {
namespace {

// Characters that show nothing or change how the text around them shows:
// the second set of control codes, and the marks, separators and overrides
// of direction and joining, which could make one id look like another or
// turn a message around.
bool Unseen(uint32_t c) {
  static const uint32_t kRanges[][2] = {{0x80, 0x9F},     {0x061C, 0x061C}, {0x200B, 0x200F},
                                        {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x2069},
                                        {0xFEFF, 0xFEFF}};
  for (const auto& [first, last] : kRanges)
    if (c >= first && c <= last) return true;
  return false;
}

std::string Escape(const char* format, unsigned value) {
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

// How one character shows: as it is, or escaped.
std::string Shown(uint32_t c, std::string bytes) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
  }
  if (c < 0x20 || c == 0x7F) return Escape("\\x%02X", c);
  if (Unseen(c)) return Escape("\\u%04X", c);
  return bytes;
}

}  // namespace

std::string Printable(const std::string& text) {
  // Most text is printable ASCII, shown as it is.
  if (Plain(text)) return text;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text, i);
    if (!length) {
      out += Escape("\\x%02X", static_cast<unsigned char>(text[i++]));
      continue;
    }
    out += Shown(Utf8CodePoint(text, i, length), text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace kevhost
