// A JSON string of a scene's text, decoded as the reader meets it: most
// strings hold only printable ASCII and are views into the text; the others
// are decoded into a buffer, their escapes and UTF-8 checked.
#ifndef ReadString_h
#define ReadString_h

#include "ReadFault.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kevhost {

// Moves `p` to the first byte that a string does not hold as it is, eight
// bytes at a time while eight are left: a byte below 0x20 or from 0x80, a
// quote or a backslash. Of each test's flags, the lowest is exact (a borrow
// reaches only the bytes above the one that made it), and the first byte of
// the text is the lowest of a word.
inline void SkipPlain(const char*& p, const char* end) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = kOnes * 0x80;
  const auto zero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
  for (; end - p >= 8; p += 8) {
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    const uint64_t stop = ((w - kOnes * 0x20) & ~w & kHigh) | zero(w ^ (kOnes * '"')) |
                          zero(w ^ (kOnes * '\\')) | (w & kHigh);
    if (stop) {
      p += __builtin_ctzll(stop) / 8;
      return;
    }
  }
#endif
  for (; p < end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return;
  }
}

// The rest of a string from `p`, where it holds a byte that is not plain,
// decoded after the plain bytes from `start` into `buffer`.
ReadFaultKind ReadDecodedString(const char* start, const char*& p, const char* end,
                                std::string& buffer, std::string_view& text);

// The string whose opening quote `p` is at, `p` moved past its closing
// quote: a view into the text when it holds no escape and only ASCII, else
// into `buffer`. On a fault, its kind, `p` where it is.
inline ReadFaultKind ReadString(const char*& p, const char* end, std::string& buffer,
                                std::string_view& text) {
  const char* const start = ++p;
  SkipPlain(p, end);
  if (p < end && *p == '"') {
    text = std::string_view(start, static_cast<size_t>(p++ - start));
    return ReadFaultKind::None;
  }
  return ReadDecodedString(start, p, end, buffer, text);
}

}  // namespace kevhost

#endif
