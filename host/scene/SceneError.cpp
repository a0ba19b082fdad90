#include "SceneError.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace kevhost {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (!length || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // Overlong forms and surrogates are not UTF-8 either.
  if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
      (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
    return 0;
  return length;
}

uint32_t Utf8CodePoint(std::string_view s, size_t i, size_t length) {
  static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t c = static_cast<unsigned char>(s[i]) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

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

Failure SceneError(const std::string& scene, const std::string& place, const std::string& what) {
  return Failure(kBadInput, scene, Printable(place), Printable(what));
}

std::string Cut(const std::string& text) {
  if (text.size() <= kEchoLimit) return text;
  size_t end = kEchoLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...(" + std::to_string(text.size()) + " bytes)";
}

std::string Quoted(const std::string& text) { return "\"" + Cut(text) + "\""; }

std::string Printable(const std::string& text) {
  // Most text is printable ASCII, shown as it is.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
    return text;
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

size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string TextPlace(size_t line, size_t column) {
  return std::to_string(line) + (column ? ":" + std::to_string(column) : "");
}

bool IsTextPlace(const std::string& place) {
  const auto digits = [&](size_t from, size_t to) {
    return from < to && place.find_first_not_of("0123456789", from) >= to;
  };
  const size_t colon = std::min(place.find(':'), place.size());
  return digits(0, colon) && (colon == place.size() || digits(colon + 1, place.size()));
}

}  // namespace kevhost
