// UTF-8 text read as code points: the sequences that are valid, how many
// characters a text holds and how many columns of a terminal it takes.
#ifndef Utf8_h
#define Utf8_h

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kevhost {

// The length of the valid UTF-8 sequence that starts at byte `i`, or 0
// where none does (overlong forms and surrogates are not UTF-8).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// The code point of the valid UTF-8 sequence of `length` bytes at byte `i`.
uint32_t Utf8CodePoint(std::string_view text, size_t i, size_t length);

// Whether the text is printable ASCII only, which Printable leaves as it is
// and whose every byte is a character of one column.
bool Plain(std::string_view text);

// How many characters the UTF-8 text holds (a byte that is not UTF-8 counts as one).
size_t Characters(std::string_view text);

// How many columns of a terminal the UTF-8 text takes: one a character, but
// none for a combining mark and two for an East Asian wide or fullwidth
// character; a byte that is not UTF-8 takes one.
size_t Columns(std::string_view text);

}  // namespace kevhost

#endif
