// How the reader of a scene's text tells a fault: what is wrong, and the
// offset in the text where it is. The host words it (FaultWords.h) and places
// it at its line and column itself; no second parser reads the text again.
#ifndef ReadFault_h
#define ReadFault_h

#include <cstddef>
#include <cstdint>

namespace kevhost {

// Deepest nesting of arrays and objects a scene may use.
constexpr int kMaxSceneDepth = 32;

// The values a text may hold: one for every four of its bytes, and 65,536
// whatever its size. A value takes 16 bytes, so that the values of a text
// take at most four times its size; denser text (a long array of one-digit
// numbers) is refused as the value beyond the bound is met.
constexpr uint64_t kValuesPerByte = 4;
constexpr uint64_t kValuesAnyText = uint64_t(1) << 16;
inline uint64_t MaxValues(size_t textSize) { return textSize / kValuesPerByte + kValuesAnyText; }

enum class ReadFaultKind : uint8_t {
  None,
  Value,          // no value begins where one is due
  Key,            // no key (a string) where a member is due
  Colon,          // no ':' after a key
  MemberEnd,      // neither ',' nor '}' after a member
  ElementEnd,     // neither ',' nor ']' after an element
  TextEnd,        // more after the text's value
  Literal,        // a word that is not true, false or null
  Number,         // a number not written as JSON writes one
  NumberRange,    // a number beyond double range
  StringEnd,      // a string the text ends inside (placed at its opening quote)
  Control,        // a control character in a string
  Escape,         // an escape JSON does not have
  Surrogate,      // a \u escape of half a surrogate pair without the other half
  Utf8,           // a byte that is not part of valid UTF-8 in a string
  Nul,            // a NUL byte, which no JSON text holds
  Depth,          // nesting deeper than kMaxSceneDepth
  DuplicateKey,   // a key given twice in one object (placed at the second)
  TooManyValues,  // more values than MaxValues
};

struct ReadFault {
  ReadFaultKind kind = ReadFaultKind::None;
  size_t offset = 0;  // in bytes, from the text's start
};

}  // namespace kevhost

#endif
