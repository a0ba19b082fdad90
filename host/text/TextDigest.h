// A short name for a text's bytes, by which the parts of one sweep, made on
// several machines, tell that they were made of the same scene.
#ifndef TextDigest_h
#define TextDigest_h

#include <string>
#include <string_view>

namespace kevhost {

// "fnv1a64:" and the 64-bit FNV-1a hash of the bytes in 16 hex digits: the
// same on every system and build, unlike the standard library's hash.
std::string TextDigest(std::string_view text);

}  // namespace kevhost

#endif
