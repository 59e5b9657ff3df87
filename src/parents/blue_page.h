#pragma once

#include "services/actor.h"

namespace fennel {

// A scene for adults: the maker's logo on blue. Its back button and the back key slide back to another scene.
class BluePage : public AppScene {
 public:
  void show(Phase phase) override;

 protected:
  static constexpr Vec2 logoSize{123, 51};
  static constexpr double logoTop = 20;

  BluePage(const SceneEntry& entry, App& app);

  // A square in the top-left corner, above all that has been added so far. It clicks, and runs `backPressed`.
  void addBackButton(std::string_view file, double side);
  virtual void backPressed() { leave(); }
  void leave() { app_.gotoScene(previous_, slideRight); }

  std::string previous_ = "mainMenu";
};

}  // namespace fennel
