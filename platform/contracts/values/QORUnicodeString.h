// The platform's text values: QORUnicodeString (UTF-8 held, counted in
// characters) and QORString (narrow text).
#ifndef QORUnicodeString_h
#define QORUnicodeString_h

#include "QORPlatformTypes.h"

#include <string>

class QORUnicodeString {
 public:
  QORUnicodeString() = default;
  // Null becomes the empty text, because building a std::string from a null pointer is undefined.
  QORUnicodeString(const char* text) : _text(text ? text : "") {}
  QORUnicodeString(std::string text) : _text(std::move(text)) {}

  // Number of characters (code points), not bytes.
  int GetLengthInChar() const {
    int n = 0;
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so counting the other
    // bytes counts characters. For C3 A9, C3 masks to C0 and counts, A9 masks to 80 and does not:
    // one character in two bytes.
    for (unsigned char c : _text) n += (c & 0xC0) != 0x80;
    return n;
  }
  const std::string& ConvertToUTF8() const { return _text; }
  const char* ConvertToChar() const { return _text.c_str(); }

  // Compares bytes without normalizing: an accented letter held as one code point differs from the
  // same letter held as base plus combining mark.
  friend bool operator==(const QORUnicodeString& a, const QORUnicodeString& b) {
    return a._text == b._text;
  }
  friend bool operator!=(const QORUnicodeString& a, const QORUnicodeString& b) { return !(a == b); }

 private:
  std::string _text;
};

class QORString {
 public:
  QORString() = default;
  QORString(const char* text) : _text(text ? text : "") {}
  QORString(std::string text) : _text(std::move(text)) {}

  // 0 when equal, like strcmp.
  int Compare(const QORString& other) const { return _text.compare(other._text); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  // The pointer looks into this object and dies with it. Taken from a temporary, such as the
  // result of QORFrmContext::GetWorkshopName, it lasts only to the end of that expression.
  operator const char*() const { return _text.c_str(); }
  const std::string& str() const { return _text; }

  friend bool operator==(const QORString& a, const QORString& b) { return a._text == b._text; }

 private:
  std::string _text;
};

#endif
