#pragma once

#include "eggs/gumball/machine.h"

namespace fennel {

// Three glass columns with a button each. Any egg of the column whose button is pressed drops into the hatch below.
class Gumball2 : public GumballMachine {
 public:
  Gumball2(Group& parent, App& app);

 private:
  Rect reach() const override;
  Task fadeIn() override;
  void dropEggs() override;
  Script dispense(int button) override;

  void addChambers(Vec2 origin);
  void rock();

  const Vec2 corner_;  // The top left of the body.
  Ref<Image> body_;
  std::array<std::vector<Egg>, 3> eggs_;
};

}  // namespace fennel
