// The random numbers of kevhost explore: its own generator and its own
// reduction to a range, so that a seed gives the same scenes on every
// machine and every standard library (no std distribution, whose results
// the standard leaves to each library).
#ifndef Random_h
#define Random_h

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kevhost {

// splitmix64: one step of the sequence from `state`, which it advances.
uint64_t SplitMix(uint64_t& state);

// The seed of the scene `index` of a run seeded `seed`: each scene stands on
// its own, so that any one of them is made again without the others.
uint64_t SceneSeed(uint64_t seed, uint64_t index);

// xoshiro256** seeded through splitmix64.
class Random {
 public:
  explicit Random(uint64_t seed);
  uint64_t Next();
  // Uniform in [0, n), n > 0, without the bias of a plain modulo: draws
  // that fall in the incomplete last span are drawn again.
  uint64_t Below(uint64_t n);
  int Between(int low, int high);  // both included
  // True once in `n` draws, on average.
  bool OneIn(uint64_t n) { return Below(n) == 0; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }
  template <class T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }
  // The order of `count` items, shuffled (Fisher-Yates).
  std::vector<size_t> Order(size_t count);

 private:
  uint64_t _s[4];
};

}  // namespace kevhost

#endif
