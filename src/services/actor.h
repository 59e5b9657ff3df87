#pragma once

#include "services/app.h"

namespace fennel {

// The app, and the things about it that nearly every game object reaches for. W and H are the size of the visible area;
// (cx, cy) is the centre of the content area.
class InApp {
 protected:
  explicit InApp(App& app) : app_(app) {}

  void play(std::string_view effect) const { app_.sound_controls.play_effect(effect); }
  void playOneOf(std::string_view stem, int count) const { app_.sound_controls.play_one_of(stem, count); }

  App& app_;
  Random& random_ = app_.random;
  const double W = app_.screen.width, H = app_.screen.height;
  const double cx = app_.screen.cx, cy = app_.screen.cy;
};

// A game object: a group that builds its parts in its constructor and acts through scripts.
class Actor : public Group, protected InApp {
 public:
  Actor(Group& parent, App& app) : Group(parent), InApp(app) {}
};

// A scene of the app. Its constructor is where it is created.
class AppScene : public Scene, protected InApp {
 public:
  AppScene(const SceneEntry& entry, App& app)
      : Scene(entry),
        InApp(app),
        params_(entry.params.has_value() ? std::any_cast<SceneParams>(entry.params) : SceneParams{}) {}

 protected:
  const SceneParams params_;
};

}  // namespace fennel
