/*
 * Integer arithmetic on 64 bits that wraps around; a changed constant or order of draws changes
 * the scenes a seed gives.
 */
#include "Random.h"

namespace kevhost {
namespace {

// k must lie between 1 and 63: with 0 the right shift would be by 64, which is undefined.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t SceneSeed(uint64_t seed, uint64_t index) {
  uint64_t state = seed ^ (index * 0xD1B54A32D192ED03ULL);
  SplitMix(state);
  return SplitMix(state);
}

Random::Random(uint64_t seed) {
  uint64_t state = seed;
  for (uint64_t& s : _s) s = SplitMix(state);
}

uint64_t Random::Next() {
  const uint64_t result = RotateLeft(_s[1] * 5, 7) * 9;
  const uint64_t t = _s[1] << 17;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = RotateLeft(_s[3], 45);
  return result;
}

uint64_t Random::Below(uint64_t n) {
  // The largest multiple of n that 2^64 holds, as 2^64 - (2^64 mod n).
  const uint64_t rest = (0 - n) % n;
  for (;;) {
    const uint64_t x = Next();
    // For n = 10, rest is 6: draws 0 to 5 are dropped, and what remains is a multiple of 10.
    if (x >= rest) return x % n;
  }
}

int Random::Between(int low, int high) {
  // Needs low <= high. Between(2, 5) adds 0 to 3 to 2.
  return low + static_cast<int>(Below(static_cast<uint64_t>(high - low) + 1));
}

std::vector<size_t> Random::Order(size_t count) {
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = i;
  for (size_t i = count; i > 1; --i) {
    const size_t j = static_cast<size_t>(Below(i));
    const size_t t = order[i - 1];
    order[i - 1] = order[j];
    order[j] = t;
  }
  return order;
}

}  // namespace kevhost
