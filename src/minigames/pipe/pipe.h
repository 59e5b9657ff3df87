#pragma once

#include "minigames/pipe/eaters.h"
#include "minigames/pipe/egg_manager.h"
#include "minigames/pipe/progress_panel.h"

namespace fennel::pipe_game {

// The game: eggs slide down a pipe and wait at its flap, and the child feeds each to the monster of its colour before
// the next one knocks it out. It runs from the moment that it is made.
class Pipe : public Actor {
 public:
  Pipe(Group& parent, App& app);

  void pause();

  // With one to three stars.
  Signal<int> onGameOver;

 private:
  void addMouth(const Rect& pipe);
  Vec2 spawnPoint(const Rect& pipe) const;

  void countNewEgg();
  void holdAtFlap(Egg& egg);
  void lose(Egg& egg);
  void offerTo(int index, Sprite& monster);
  Script feed(Ref<Egg> egg, Ref<Sprite> monster);
  Script swingFlap();
  void checkEnd();
  int stars() const;

  Ref<Image> flap_;
  Ref<EggManager> eggs_;
  Ref<Eaters> eaters_;
  Ref<ProgressPanel> progress_;
  int created_ = 0, resolved_ = 0, eaten_ = 0;
  bool endAnnounced_ = false;
};

}  // namespace fennel::pipe_game
