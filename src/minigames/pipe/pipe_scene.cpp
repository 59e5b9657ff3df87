/*
 * Loads the sounds, stacks backdrop, lights, floor, game and home button, and ties the game's end
 * to the end panel. At the end gameOver_ is set, the game is paused and the panel is laid on top.
 * From then on the home button does nothing, and the panel offers the way home or to another game.
 */
#include "minigames/pipe/pipe_scene.h"

#include "minigames/pipe/pipe.h"
#include "toolkit/background.h"

namespace fennel {
namespace {

constexpr Vec2 lightsSize{383.5, 158};

std::string soundFile(const std::string& key) { return "Assets/Sounds/PipeSliding/" + key + ".mp3"; }

// Both the constructor and destroy use this list, so whatever is loaded is also disposed of.
SoundKeys soundKeys() {
  SoundKeys keys{{"eat", "Assets/Sounds/eggs/eat.mp3"}};
  for (const char* key :
       {"pipe-flap-open", "monster-touch-to-eat-1", "monster-touch-to-eat-2", "monster-touch-to-eat-3",
        "monster-touch-egg-still-rolling", "loop", "monster-shaking-wrong-1", "monster-shaking-wrong-2",
        "egg-hitting-other-egg", "egg-falling-not-eaten", "egg-falling-into-mouth", "egg-coming"}) {
    keys.push_back({key, soundFile(key)});
  }
  return keys;
}

}  // namespace

PipeScene::PipeScene(const SceneEntry& entry, App& app)
    : MiniGameScene(entry, app, {.homeSpot = HomeSpot::middleLeft}) {
  app.sound_controls.prepare_effect(soundKeys());

  preloadEndPanel();
  add<Background>("Assets/Images/Games/Pipe/background.jpg");
  // Scaled to the screen's width with its proportions kept: at a width of 767 the scale is 2 and
  // the height 316.
  const auto lights =
      addImage("Assets/Images/Games/Pipe/lights-overlay.png",
               {.size = lightsSize, .anchor = Anchor::topLeft, .scale = W / lightsSize.x, .alpha = 0.5});
  lights->blend = Blend::add;
  const auto floor =
      addImage(app.sheets[sheet::pipeGame].frame("bottom"), {.at = {W / 2, H}, .anchor = Anchor::bottom});
  floor->resize({W, floor->height()});

  const auto game = add<pipe_game::Pipe>(app);
  listen(game->onGameOver, [this, game](int stars) {
    app_.print("Show game over");
    gameOver_ = true;
    game->pause();
    showEndPanel(stars);
  });
  addHomeButton();
}

// The home scene's music button changes only the stored switch, so that is the one to go by.
void PipeScene::show(Phase phase) {
  // Only the first phase starts the music, or it would be started twice for one showing.
  if (phase == Phase::will && app_.sound_controls.storedSwitch() == Switch::on) {
    app_.backgroundMusic = soundFile("loop");
    app_.sound_controls.play_music(app_.backgroundMusic);
  }
  MiniGameScene::show(phase);
}

void PipeScene::destroy() { app_.sound_controls.dispose_sounds(soundKeys()); }

void PipeScene::onHomeReleased() {
  if (!gameOver_) leave();
}

void PipeScene::replay() {
  app_.print("*****");
  MiniGameScene::replay();
}

}  // namespace fennel
