/*
 * Draws numbers from a 64-bit state that each draw moves on.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace fennel {

void Random::reseed(std::uint64_t salt) {
  state_ = seed_;
  // Starting again from the seed makes earlier draws irrelevant to the new stream.
  state_ = next() ^ salt;
}

int Random::between(double low, double high) {
  const auto first = static_cast<std::int64_t>(std::min(low, high));
  const auto last = static_cast<std::int64_t>(std::max(low, high));
  // Bounds 3.7 and 0.9 become 0 and 3, hence four values.
  return static_cast<int>(first + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(last - first + 1)));
}

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace fennel
