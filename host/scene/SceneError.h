// The failure a bad scene gets: its name, where in it the fault is (line and
// column, or the JSON path of the value), and what is wrong there; and how
// a message echoes what the scene named.
#ifndef SceneError_h
#define SceneError_h

#include "Failure.h"

#include <string>
#include <string_view>

namespace kevhost {

// A Failure (bad input) of the scene named `scene`, its place and message
// made printable.
Failure SceneError(const std::string& scene, const std::string& place, const std::string& what);

// The length of the valid UTF-8 sequence that starts at byte `i`, or 0
// where none does (overlong forms and surrogates are not UTF-8).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// The text with every byte that is not part of valid UTF-8 written as \xHH,
// so that a message quoting bad input is itself printable.
std::string Printable(const std::string& text);

// How much of a key, id or name a message echoes, in bytes.
constexpr size_t kEchoLimit = 64;

// The text cut to its first kEchoLimit bytes (never inside a UTF-8
// sequence), with "..." and its whole length when it was longer.
std::string Cut(const std::string& text);
// The same in double quotes: how a message echoes what a scene named.
std::string Quoted(const std::string& text);

}  // namespace kevhost

#endif
