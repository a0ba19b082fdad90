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

// The number of 19 digits or more, or with a scale beyond what two exact
// doubles hold, from `start` to `end` (its sign included).
ReadFaultKind ReadLongNumber(const char* start, const char* end, bool integer, NumberRead& number);

inline bool IsDigit(const char* p, const char* end) { return p < end && *p >= '0' && *p <= '9'; }

// The number at `p`, `p` moved past it; on a fault, its kind, `p` at the
// number's start (Value when no number begins there).
inline ReadFaultKind ReadNumber(const char*& p, const char* end, NumberRead& number) {
  // The powers of ten a double holds exactly.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* const start = p;
  const bool negative = p < end && *p == '-';
  p += negative;
  if (!IsDigit(p, end)) {
    p = start;
    return negative ? ReadFaultKind::Number : ReadFaultKind::Value;
  }
  uint64_t digits = 0;  // the significand's digits, while there are at most 19
  int count = 0, scale = 0;
  const auto digit = [&](bool fraction) {
    if (count < 19) {
      digits = digits * 10 + static_cast<uint64_t>(*p - '0');
      count += digits != 0;
      scale -= fraction;
    } else {
      count = 20;  // too many for the quick way
    }
    ++p;
  };
  if (*p == '0')
    digit(false);
  else
    while (IsDigit(p, end)) digit(false);
  bool integer = true;
  if (p < end && *p == '.') {
    integer = false;
    if (!IsDigit(++p, end)) {
      p = start;
      return ReadFaultKind::Number;
    }
    while (IsDigit(p, end)) digit(true);
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    integer = false;
    ++p;
    const bool below = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+');
    if (!IsDigit(p, end)) {
      p = start;
      return ReadFaultKind::Number;
    }
    int exponent = 0;
    for (; IsDigit(p, end); ++p)
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    scale += below ? -exponent : exponent;
  }
  if (integer && count < 19) {
    number = {negative ? ValueType::Integer : ValueType::Unsigned,
              negative ? static_cast<uint64_t>(-static_cast<int64_t>(digits)) : digits};
    return ReadFaultKind::None;
  }
  // One operation on two exact doubles rounds correctly.
  if (integer || count >= 19 || digits > (uint64_t(1) << 53) || scale < -22 || scale > 22) {
    const ReadFaultKind fault = ReadLongNumber(start, p, integer, number);
    if (fault != ReadFaultKind::None) p = start;
    return fault;
  }
  double value = scale < 0 ? static_cast<double>(digits) / kExactPowers[-scale]
                           : static_cast<double>(digits) * kExactPowers[scale];
  if (negative) value = -value;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  number = {ValueType::Float, bits};
  return ReadFaultKind::None;
}

}  // namespace kevhost

#endif
