/*
 * Folds each byte into a running hash, then spells it in hex.
 */
#include "TextDigest.h"

#include <cstdint>

namespace kevhost {

std::string TextDigest(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  std::string digest = "fnv1a64:";
  // Going from the top four bits down keeps leading zeros.
  for (int shift = 60; shift >= 0; shift -= 4) digest += "0123456789abcdef"[(hash >> shift) & 0xf];
  return digest;
}

}  // namespace kevhost
