/*
 * Decodes a string that cannot be taken from the text as it stands, building it in the caller's
 * buffer. ReadDecodedString alternates between one character that needs a check, an escape or a
 * UTF-8 sequence, and the plain stretch after it, until the closing quote. On a fault the position
 * is left where the message should point.
 */
#include "ReadString.h"

#include "Utf8.h"

#include <charconv>

namespace kevhost {
namespace {

// The code point in its shortest UTF-8 form: 0xE9 becomes the bytes C3 A9.
void Encode(uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// "\uXXXX" at `p`, its four digits read into `code`.
bool UnicodeEscape(const char*& p, const char* end, uint32_t& code) {
  if (end - p < 6 || p[0] != '\\' || p[1] != 'u') return false;
  // from_chars may stop early at a character that is no hex digit, so the end it reached is
  // checked too; `p` moves only when all four digits were read.
  const auto [at, error] = std::from_chars(p + 2, p + 6, code, 16);
  if (error != std::errc() || at != p + 6) return false;
  p += 6;
  return true;
}

// The escape at `p` (its backslash), decoded into `out`; `p` stays at the
// backslash on a fault.
ReadFaultKind Escape(const char*& p, const char* end, std::string& out) {
  // The two strings pair by position: 'n' at index 5 gives the newline at index 5.
  static constexpr std::string_view kWritten = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
  if (end - p >= 2) {
    if (const size_t at = kWritten.find(p[1]); at != std::string_view::npos) {
      out += kMeant[at];
      p += 2;
      return ReadFaultKind::None;
    }
  }
  const char* const start = p;
  uint32_t code = 0;
  if (!UnicodeEscape(p, end, code)) return ReadFaultKind::Escape;
  // A high surrogate and a low one make one code point; either alone, none.
  if (code >= 0xD800 && code <= 0xDFFF) {
    uint32_t low = 0;
    // A low surrogate coming first is refused before a second escape is looked for; the first
    // escape has already moved `p`, hence the reset.
    if (code >= 0xDC00 || !UnicodeEscape(p, end, low) || low < 0xDC00 || low > 0xDFFF) {
      p = start;
      return ReadFaultKind::Surrogate;
    }
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  Encode(code, out);
  return ReadFaultKind::None;
}

}  // namespace

// `start` is just past the opening quote, and what lies from there to `p` is copied unchecked, so
// the caller must have scanned it. On success `text` views `buffer` and holds only until the
// buffer changes.
ReadFaultKind ReadDecodedString(const char* start, const char*& p, const char* end,
                                std::string& buffer, std::string_view& text) {
  buffer.assign(start, p);
  while (p < end && *p != '"') {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\\') {
      if (const ReadFaultKind fault = Escape(p, end, buffer); fault != ReadFaultKind::None)
        return fault;
    } else if (c < 0x20) {
      return ReadFaultKind::Control;
    } else {
      const size_t length =
          Utf8SequenceLength(std::string_view(p, static_cast<size_t>(end - p)), 0);
      if (!length) return ReadFaultKind::Utf8;
      buffer.append(p, length);
      p += length;
    }
    const char* plain = p;
    SkipPlain(p, end);
    buffer.append(plain, p);
  }
  if (p == end) {
    // Back to the opening quote, where an unclosed string is reported.
    p = start - 1;
    return ReadFaultKind::StringEnd;
  }
  ++p;
  text = buffer;
  return ReadFaultKind::None;
}

}  // namespace kevhost
