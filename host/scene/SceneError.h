// The failure a bad scene gets: its name, where in it the fault is (line and
// column, or the JSON path of the value), and what is wrong there; and how
// a message echoes what the scene named.
#ifndef SceneError_h
#define SceneError_h

#include "Failure.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kevhost {

// A Failure (bad input) of the scene named `scene`, its place and message
// made printable.
Failure SceneError(const std::string& scene, const std::string& place, const std::string& what);

// The length of the valid UTF-8 sequence that starts at byte `i`, or 0
// where none does (overlong forms and surrogates are not UTF-8).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// The code point of the valid UTF-8 sequence of `length` bytes at byte `i`.
uint32_t Utf8CodePoint(std::string_view text, size_t i, size_t length);

// The text as a message or a table may show it, on one line and as it is:
// every byte that is not part of valid UTF-8 written as \xHH, line breaks and
// tabs as \n, \r and \t, other control codes as \xHH, and characters that
// show nothing or turn the text's direction as \uHHHH. So no id can forge a
// line of its own or pass for another.
std::string Printable(const std::string& text);

// How much of a key, id or name a message echoes, in bytes.
constexpr size_t kEchoLimit = 64;

// The text cut to its first kEchoLimit bytes (never inside a UTF-8
// sequence), with "..." and its whole length when it was longer.
std::string Cut(const std::string& text);
// The same in double quotes: how a message echoes what a scene named.
std::string Quoted(const std::string& text);

// How many characters the UTF-8 text holds (a byte that is not UTF-8 counts as one).
size_t Characters(std::string_view text);

// The place of a fault in a text, "LINE:COLUMN" as compilers write it
// (columns count characters, from 1), or "LINE" without a column; the other
// places of a scene are JSON paths.
std::string TextPlace(size_t line, size_t column = 0);
bool IsTextPlace(const std::string& place);

}  // namespace kevhost

#endif
