/*
 * Reads the numbers the quick way in the header passes on: as a 64-bit integer if one fits, else
 * as a double, refused when it is not finite.
 */
#include "ReadNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kevhost {
namespace {

// An integer of 19 digits or more that fits 64 bits.
bool Whole(const char* start, const char* end, NumberRead& number) {
  if (*start == '-') {
    int64_t value = 0;
    if (std::from_chars(start, end, value).ec != std::errc()) return false;
    number = {ValueType::Integer, static_cast<uint64_t>(value)};
  } else {
    uint64_t value = 0;
    if (std::from_chars(start, end, value).ec != std::errc()) return false;
    number = {ValueType::Unsigned, value};
  }
  return true;
}

}  // namespace

ReadFaultKind ReadLongNumber(const char* start, const char* end, bool integer, NumberRead& number) {
  if (integer && Whole(start, end, number)) return ReadFaultKind::None;
  // The magnitude is read without its sign, which FloatEntry puts back, so that a negative zero
  // keeps it.
  const bool negative = *start == '-';
  double value = 0;
  // from_chars leaves the value untouched when out of range either way; strtod tells the two
  // apart, giving infinity for 1e400 and zero for 1e-400.
  if (std::from_chars(start + negative, end, value).ec != std::errc())
    value =
        std::strtod(std::string(start + negative, end).c_str(), nullptr);  // below the least double
  if (!std::isfinite(value)) return ReadFaultKind::NumberRange;
  number = FloatEntry(value, negative);
  return ReadFaultKind::None;
}

}  // namespace kevhost
