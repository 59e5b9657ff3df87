/*
 * Starts the app in one pass. The constructor builds the engine out of the surroundings and the
 * app on top of it, defines the scenes, then sets up screen, sound, saved progress and adverts
 * before it enters the home scene. The set-up methods work on the shared `app`, and their order
 * counts: the adverts take the run number that loading the progress works out.
 */
#include "app/game.h"

#include "app/scene_table.h"

namespace fennel {
namespace {

// A player who has toys but no count is from before there was one, and is no newcomer.
constexpr int runsOfAnOldHand = 10;

using enum Preferences::Kind;
// Everything that the game keeps between runs. A file in which one of them holds anything else is set aside.
constexpr std::array<Preferences::Known, 7> stored{{
    {"sound", text},
    {"played_objects", flags},
    {"RunCount", number},
    {"more_apps_count", number},
    {"free_spin", text},
    {"language", text},
    {"language_name", text},
}};

SoundKeys sharedSounds() {
  return numberedSounds("click-toy-", "Assets/Sounds/eggs/click-toy-", 12) +
         SoundKeys{
             {"btn-pop", "Assets/Sounds/eggs/btn-pop.mp3"},
             {"aplause", "Assets/Sounds/aplauz-2sec.mp3"},
             {"cheer", "Assets/Sounds/cheer.mp3"},
             {"click", "Assets/Sounds/click.mp3"},
             {"swipe", "Assets/Sounds/swipe.mp3"},
             {"endingToysToBox", "Assets/Sounds/endingToysToBox.mp3"},
             {"spinner-btn-pullse", "Assets/Sounds/miniGames/spinner-btn-pullse.mp3"},
             {"spinner-pres-turn", "Assets/Sounds/miniGames/wheel-spinning.mp3"},
             {"spinner-roll", "Assets/Sounds/miniGames/spinner-roll.mp3"},
             {"chest-open", "Assets/Sounds/Unlock/chest-open.mp3"},
             {"button-appearing", "Assets/Sounds/button-appearing.mp3"},
             {"endPanel", "Assets/Sounds/endPanel.mp3"},
             {"star", "Assets/Sounds/star.mp3"},
         };
}

}  // namespace

// `config_` is declared first in the class and so is built first, which lets it read the pixels
// and the platform before `surroundings` is moved into the engine. `app` comes last, as it is
// built on the other two.
Game::Game(Surroundings surroundings)
    : config_(surroundings.pixels, surroundings.device.platform),
      engine(std::move(surroundings), config_.content, stored),
      app(engine, config_) {
  defineScenes(app);
  app.device.ratingPage = app.settings.storePage;
  app.backbutton.initlistener();
  setUpScreen();
  setUpSound();
  loadProgress();
  setUpAdverts();
  app.gotoScene("mainMenu");
}

void Game::setUpScreen() {
  app.device.hideStatusBar();
  app.device.askForImmersiveFullScreen();
  // The request is repeated at every lifecycle event, whichever it is.
  listeners_.listen(app.device.lifecycle, [this](Lifecycle) { app.device.askForImmersiveFullScreen(); });
  engine.scenes.recycleOnSceneChange = true;
  engine.display.background = white;
}

void Game::setUpSound() {
  SoundControl& sounds = app.sound_controls;
  sounds.construct();
  sounds.prepare_shared(sharedSounds());
  app.backgroundMusic = homeMusic;
  // Any answer other than off turns the sound on.
  if (sounds.storedSwitch() == Switch::off) {
    sounds.disable_sounds();
  } else {
    sounds.enable_sounds();
  }
}

void Game::loadProgress() {
  const auto found = app.preference.flags("played_objects");
  app.played_objects = found.value_or(Preferences::Flags{});
  // The test is whether a toy record exists, not whether it has toys in it. A stored count of 4
  // becomes 5, a record of toys without a count gives 10 + 1 = 11, and neither gives 1.
  app.RunCount = app.preference.count("RunCount").value_or(found ? runsOfAnOldHand : 0) + 1;
  app.preference.save("RunCount", static_cast<double>(app.RunCount));
  app.print("---> " + std::to_string(app.RunCount));
}

void Game::setUpAdverts() {
  // A ratio of 1.78 gives a band 115 high, and one of 1.33 a band of 80.
  const Vec2 bandSize{app.screen.width, config_.aspectRatio >= 1.7 ? 115 : 80};
  app.grayRect = app.stage().addRect(bandSize, Color::bytes(200, 200, 200), {.anchor = Anchor::topLeft});
  // The placeholder goes in first and stays on a simulator. Elsewhere the real adapter replaces
  // it, but only once `init` has returned.
  app.ads = std::make_unique<PlaceholderAds>(app.grayRect, engine);
  if (!app.device.isSimulator()) {
    auto adapter = std::make_unique<Ads>(app.grayRect, engine, app.RunCount);
    adapter->init();
    app.ads = std::move(adapter);
    app.analytics.routeTo(engine.plugin);
  }
  app.null_ads();
}

}  // namespace fennel
