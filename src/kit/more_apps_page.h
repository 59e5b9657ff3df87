#pragma once

#include "kit/store_icon.h"

namespace fennel {

// The full-screen overlay of the maker's other apps, each of which leads to the store once the gate has been passed.
// Its owner calls `show`, answers `onClose` with `hide`, and removes it on `onHide`.
class MoreAppsPage : public Actor {
 public:
  MoreAppsPage(Group& parent, App& app);

  Script show();
  Script hide();

  Signal<> onClose, onHide;

 private:
  // A piece of paint that slides in from the side.
  struct Splash {
    Ref<Node> picture;
    double restingX, startX;
  };
  struct Band {
    Splash splat, blot;
  };
  // An animal that peeks over the bottom edge.
  struct Figure {
    Ref<Node> picture;
    double restingY;
    int turn;  // They rise and sink one after another, from 0.
  };

  Ref<Image> addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at, Vec2 pin);
  Splash addSplash(const std::string& file, Vec2 size, Vec2 at, Vec2 pin, double startX);
  void addFigures();
  void addIcons();
  void choose(StoreIcon& icon);
  Task slide(const Band& band, double Splash::*place, Time delay);
  Task wipe(double from, double to);

  const double gs_ = app_.config.globalScale;
  Ref<Shape> background_;
  Band top_, bottom_;
  std::vector<Figure> figures_;
  Ref<Group> icons_;
  double iconsRestingY_ = 0;
  Ref<Image> backButton_;
  Task backListener_;
  bool gatePassed_ = false;
};

}  // namespace fennel
