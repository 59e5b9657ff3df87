#pragma once

#include "services/actor.h"

namespace fennel::kit {

// The older parental gate: a product of two numbers, and four answers to choose from. Its owner removes it.
class ParentalGate : public Actor {
 public:
  ParentalGate(Group& parent, App& app);

  // Leaves the gate empty and deaf to touches.
  void clear() { removeChildren(); }

  Signal<> onComplete, onCancel;

 private:
  struct Answer {
    int value = 0;
    Ref<Label> number;
    Ref<Image> errorMark;
  };

  void addDarkness();
  void addPanel();
  void ask();
  std::pair<int, int> drawFactors();
  Script choose(const Answer& answer);
  void cancelAfter(Time delay);
  void leaveBackStack();

  Ref<Label> question_;
  std::array<Answer, 4> answers_;
  int product_ = 0;
  bool busy_ = false;
  bool onBackStack_ = true;
};

}  // namespace fennel::kit
