#pragma once

#include <vector>

#include "engine/core/random.h"

namespace fennel {

// Deals its cards in order, and is shuffled whenever the last one has been dealt: chance, but without long streaks.
template <class Card>
class Deck {
 public:
  Deck(Random& random, std::vector<Card> cards) : random_(random), cards_(std::move(cards)) {}

  Card deal() {
    if (dealt_ == cards_.size()) {
      random_.shuffle(cards_);
      dealt_ = 0;
    }
    return cards_[dealt_++];
  }

 private:
  Random& random_;
  std::vector<Card> cards_;
  std::size_t dealt_ = 0;
};

}  // namespace fennel
