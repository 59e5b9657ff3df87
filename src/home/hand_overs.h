#pragma once

#include "services/actor.h"

namespace fennel {

// Removes the scene named in `screen` and fades into it afresh.
class Restart : public AppScene {
 protected:
  using AppScene::AppScene;

  void restart();
};

// Restarts an egg game.
class Redirect : public Restart {
 public:
  Redirect(const SceneEntry& entry, App& app) : Restart(entry, app) {}

  void show(Phase phase) override;
};

// Restarts a mini-game, showing an interstitial on the way if one is due.
class SceneRedirect : public Restart {
 public:
  SceneRedirect(const SceneEntry& entry, App& app) : Restart(entry, app) {}

  void show(Phase phase) override;
};

// Covers the screen while an interstitial shows, and then enters `next_scene`.
class AdvertHandOver : public AppScene {
 public:
  AdvertHandOver(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void hide(Phase phase) override;

 private:
  Script sitOutInterstitial();
  void stopWaiting();
  void moveOn();

  Ref<Shape> cover_;
  Ref<Image> loader_;
  Task appReturning_;
};

// Goes back to the scene before it, with everything else removed.
class ReplayHelper : public AppScene {
 public:
  ReplayHelper(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
};

}  // namespace fennel
