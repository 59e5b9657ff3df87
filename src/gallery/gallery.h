#pragma once

#include "catalogue/gamedata.h"
#include "toolkit/slider.h"

namespace fennel {

// Every toy of the game on pages of three shelves: those that have been found in colour, the others as shadows.
class Gallery : public AppScene {
 public:
  Gallery(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void hide(Phase phase) override;
  void destroy() override;

 private:
  Ref<Group> addPage(const gamedata::ToyPage& toys);
  void standOnTheShelves(Group& page);
  void addButtons();
  void leave() { app_.gotoScene("mainMenu", slideRight, params_); }

  Ref<Slider> slider_;
};

}  // namespace fennel
