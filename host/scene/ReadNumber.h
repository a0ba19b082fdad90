// A JSON number of a scene's text, read as the reader meets it. Without
// fraction or exponent it is an integer if it fits 64 bits (signed when
// negative), else a double: correctly rounded, and refused beyond double
// range. Most numbers of a scene have few digits and a small exponent, and
// are read here at once; the others by the library.
#ifndef ReadNumber_h
#define ReadNumber_h

#include "ReadFault.h"
#include "SceneValues.h"

#include <cstdint>
#include <cstring>

namespace kevhost {

struct NumberRead {
  ValueType type;    // Integer, Unsigned or Float
  uint64_t payload;  // as a tape entry holds it
};

// A double's tape entry, its magnitude given.
inline NumberRead FloatEntry(double magnitude, bool negative) {
  const double value = negative ? -magnitude : magnitude;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return {ValueType::Float, bits};
}

// The number of 19 digits or more, or with a scale beyond what two exact
// doubles hold, from `start` to `end` (its sign included).
ReadFaultKind ReadLongNumber(const char* start, const char* end, bool integer, NumberRead& number);

inline bool IsDigit(const char* p, const char* end) { return p < end && *p >= '0' && *p <= '9'; }

// A number's text as it is scanned: its significand while it has at most 19
// digits, and the power of ten that scales it.
struct NumberText {
  bool negative = false, integer = true;
  uint64_t digits = 0;
  int count = 0;  // the significand's digits from the first that is not 0; 20: too many
  int scale = 0;
};

// The digits from `p`, added to the significand (as a fraction's, scaling it).
inline void ScanDigits(const char*& p, const char* end, NumberText& number, bool fraction) {
  for (; IsDigit(p, end); ++p) {
    if (number.count >= 19) {
      number.count = 20;  // too many for the quick way
      continue;
    }
    number.digits = number.digits * 10 + static_cast<uint64_t>(*p - '0');
    number.count += number.digits != 0;
    number.scale -= fraction;
  }
}

// The number's text from `p` as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
inline ReadFaultKind ScanNumber(const char*& p, const char* end, NumberText& number) {
  number.negative = p < end && *p == '-';
  p += number.negative;
  if (!IsDigit(p, end)) return number.negative ? ReadFaultKind::Number : ReadFaultKind::Value;
  if (*p == '0')
    ++p;  // a 0 adds nothing to the significand, and no digit may follow it
  else
    ScanDigits(p, end, number, false);
  if (p < end && *p == '.') {
    number.integer = false;
    if (!IsDigit(++p, end)) return ReadFaultKind::Number;
    ScanDigits(p, end, number, true);
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    number.integer = false;
    ++p;
    const bool below = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+');
    if (!IsDigit(p, end)) return ReadFaultKind::Number;
    int exponent = 0;
    for (; IsDigit(p, end); ++p)
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    number.scale += below ? -exponent : exponent;
  }
  return ReadFaultKind::None;
}

// The number at `p`, `p` moved past it; on a fault, its kind, `p` at the
// number's start (Value when no number begins there).
inline ReadFaultKind ReadNumber(const char*& p, const char* end, NumberRead& number) {
  // The powers of ten a double holds exactly.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* const start = p;
  NumberText text;
  if (const ReadFaultKind fault = ScanNumber(p, end, text); fault != ReadFaultKind::None) {
    p = start;
    return fault;
  }
  if (text.integer && text.count < 19) {
    number = {
        text.negative ? ValueType::Integer : ValueType::Unsigned,
        text.negative ? static_cast<uint64_t>(-static_cast<int64_t>(text.digits)) : text.digits};
    return ReadFaultKind::None;
  }
  // One operation on two exact doubles rounds correctly; otherwise the library reads it.
  if (!text.integer && text.count < 19 && text.digits <= (uint64_t(1) << 53) && text.scale >= -22 &&
      text.scale <= 22) {
    const double digits = static_cast<double>(text.digits);
    number = FloatEntry(
        text.scale < 0 ? digits / kExactPowers[-text.scale] : digits * kExactPowers[text.scale],
        text.negative);
    return ReadFaultKind::None;
  }
  const ReadFaultKind fault = ReadLongNumber(start, p, text.integer, number);
  if (fault != ReadFaultKind::None) p = start;
  return fault;
}

}  // namespace kevhost

#endif
