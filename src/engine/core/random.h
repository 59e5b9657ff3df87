#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/time.h"

namespace fennel {

// The game's one source of chance. A seed gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : seed_(seed), state_(seed) {}

  // Starts a new stream, which still depends on the seed of the run.
  void reseed(std::uint64_t salt);

  // A whole number, both bounds included. A bound that is not whole is cut to its whole part.
  int between(double low, double high);
  Time between(Time low, Time high) { return Time(between(low.count(), high.count())); }

  template <class List>
  auto pick(const List& list) {
    return *std::next(std::begin(list), between(0, static_cast<double>(std::size(list)) - 1));
  }

  template <class List>
  void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[between(0, last)]);
    }
  }

  template <class List>
  List shuffled(List list) {
    shuffle(list);
    return list;
  }

 private:
  std::uint64_t next();

  std::uint64_t seed_;
  std::uint64_t state_;
};

}  // namespace fennel
