#pragma once

#include "eggs/egg_part.h"

namespace fennel {

// A machine full of small eggs. At the press of a button it gives up one of them, and fades away while that egg grows
// to full size.
class GumballMachine : public EggBringer {
 public:
  // Finishes when the chosen egg stands full size. Its wrapper is one of "egg-1" to "egg-5".
  Script show() override;

  // Where on the screen the egg has been left.
  Vec2 eggSpot() const { return eggSpot_; }

  // Lifts the machine until it stands within that part of the screen, with room for whatever it moves as it works,
  // and where lifting is not enough, shrinks it to fit. Its egg still grows to full size where it would on a screen
  // with room for the machine.
  void fitInto(const Rect& room);

 protected:
  struct Egg {
    std::string_view wrap;
    Ref<Image> picture;
    Body body;
  };

  static constexpr Time fadeInTime = 2s;
  static constexpr Vec2 slotSize{56, 70};

  // The grown egg stands `eggDrop` below the centre, measured in the top layer.
  GumballMachine(Group& parent, App& app, double eggDrop);

  // Where on the screen the machine is drawn at rest, and wherever its working takes a part of it past that.
  virtual Rect reach() const;
  virtual Task fadeIn() = 0;
  virtual void dropEggs() = 0;
  // Sets `chosen_`, and finishes when that egg has reached its slot. Buttons count from 0.
  virtual Script dispense(int button) = 0;

  Ref<Image> addPicture(Group& layer, std::string_view name, const Place& place);
  void addButton(Vec2 at);
  void addWall(Group& layer, Vec2 corner, Vec2 size);
  Egg addEgg(std::string_view wrap, Vec2 at, double scale, std::span<const Fixture> fixtures);
  Vec2 pointIn(const Rect& area);
  // Gives each egg a random impulse from within that range.
  void toss(std::span<const Egg> eggs, const Rect& impulses);

  // Screens of 16 : 10 have so little room below the centre that the machines stand higher.
  const bool cramped_ = app_.config.aspectRatio > 1.5 && app_.config.aspectRatio <= 1.6;
  const std::array<std::string_view, 8> pool_;
  const Ref<Group> chuteLayer_ = addGroup(), machineLayer_ = addGroup(), topLayer_ = addGroup();
  std::vector<Ref<Image>> buttons_;
  Egg chosen_;

 private:
  Script waitForPress();
  Script showEgg();

  const double eggDrop_;
  Vec2 eggSpot_;
  bool inputOpen_ = false;
  int pressedButton_ = 0;
  Signal<> buttonPressed_;
};

}  // namespace fennel
