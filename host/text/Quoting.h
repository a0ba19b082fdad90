// How a message echoes what a scene named: cut to a length, and quoted;
// and how it lists the names a scene may give instead.
#ifndef Quoting_h
#define Quoting_h

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

// How much of a key, id or name a message echoes, in bytes.
constexpr size_t kEchoLimit = 64;

// The text cut to its first kEchoLimit bytes (never inside a UTF-8
// sequence), with "..." and its whole length when it was longer.
std::string Cut(const std::string& text);
// The same in double quotes: how a message echoes what a scene named.
std::string Quoted(const std::string& text);
// The names as a message offers them: "A, B or C".
std::string Alternatives(const std::vector<std::string_view>& names);

}  // namespace kevhost

#endif
