#pragma once

#include "toolkit/older_scenes.h"

namespace fennel {

// Switches scenes with one effect for each direction, and remembers the last switch. Reach it with App::module.
class Director {
 public:
  explicit Director(App& app) : app_(app) {}

  void animateLeftTo(const std::string& scene, const SceneParams& params = {}) { go(scene, slideLeft, params); }
  void animateRightTo(const std::string& scene, const SceneParams& params = {}) { go(scene, slideRight, params); }
  void animateBottomTo(const std::string& scene, const SceneParams& params = {}) { go(scene, slideDown, params); }
  void animateTopTo(const std::string& scene, const SceneParams& params = {}) { go(scene, slideUp, params); }
  void animateFadeTo(const std::string& scene, const SceneParams& params = {}) { go(scene, crossFade, params); }

  std::string home = "Scenes.landing";
  std::string previousScene = home, currentScene = home;

 private:
  // The name is a copy, since a caller that goes back passes `previousScene` itself.
  void go(std::string scene, Transition transition, const SceneParams& params) {
    const OlderScenes scenes(app_);
    previousScene = scenes.currentName();
    app_.device.askForImmersiveFullScreen();
    currentScene = std::move(scene);
    scenes.gotoScene(currentScene, transition, params);
  }

  App& app_;
};

}  // namespace fennel
