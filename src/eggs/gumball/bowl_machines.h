#pragma once

#include "eggs/gumball/machine.h"

namespace fennel {

// A machine with seven eggs in a round bowl and one button. It gives up the egg that lies nearest to the button.
class BowlMachine : public GumballMachine {
 protected:
  // Heights and starting places are measured from the centre of the content area.
  struct Layout {
    double offset, crampedOffset;
    double floor, shoulder, dome;
    double slot;
    double eggDrop;
    std::array<Vec2, 7> eggStarts;
  };

  BowlMachine(Group& parent, App& app, const Layout& layout);

  void dropEggs() override;
  void addSlot(Group& layer);
  Task sendNearestEggToSlot();

  const Ref<Group> contentLayer_;
  Ref<Image> slot_;
  std::vector<Egg> eggs_;

 private:
  Task fadeIn() override { return tween(contentLayer_, {.alpha = 1, .time = fadeInTime}); }
  void addBowlHalf(double height, const std::vector<Fixture>& fixtures);

  const Layout& layout_;
};

// A glass bowl on a stand. It rocks once, and the egg drops into the stand.
class Gumball1 : public BowlMachine {
 public:
  Gumball1(Group& parent, App& app);

 private:
  void dropEggs() override;
  Script dispense(int button) override;

  static const Layout layout;
  Ref<Image> glassBack_;
};

// A globe that is shaken seven times. The egg is sucked into a chamber on top.
class Gumball3 : public BowlMachine {
 public:
  Gumball3(Group& parent, App& app);

 private:
  Script dispense(int button) override;
  Script shake();

  static const Layout layout;
};

}  // namespace fennel
