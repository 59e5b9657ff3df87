#pragma once

#include "services/actor.h"

namespace fennel {

// The home scene: Play, a tile for each of the other games, and a footer for the parents and the music.
class MainMenu : public AppScene {
 public:
  MainMenu(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void hide(Phase phase) override;

 private:
  void addPlayButton();
  void addTiles();
  void addFooter();
  void startMusic();
  void switchMusic(Switch position);
  void showMusicButtonFor(Switch position);

  Ref<Image> playButton_, musicOn_, musicOff_;
};

}  // namespace fennel
