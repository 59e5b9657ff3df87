#pragma once

#include "services/actor.h"

namespace fennel {

// A scene as the older scene manager knows it: entered once its transition is over, and exited before the next begins.
class OlderScene : public AppScene {
 public:
  using AppScene::AppScene;

  void show(Phase phase) final {
    if (phase == Phase::did) enter();
  }
  void hide(Phase phase) final {
    if (phase == Phase::will) exit();
  }

 private:
  virtual void enter() {}
  virtual void exit() {}
};

// The older scene manager. Its scenes are those of the newer one.
class OlderScenes {
 public:
  explicit OlderScenes(App& app) : app_(app) {}

  const std::string& currentName() const { return app_.engine.scenes.currentName(); }
  void gotoScene(const std::string& name, Transition transition, SceneParams params = {}) const {
    app_.gotoScene(name, transition, std::move(params));
  }
  void removeHidden() const { app_.engine.scenes.removeHidden(); }

 private:
  App& app_;
};

}  // namespace fennel
