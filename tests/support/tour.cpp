/*
 * Walks a fixed table of visits in order: tap the button on the home scene, wait for the game's
 * scene, play it, then go home for the next. A step that fails throws with the scene's name, as
 * the next visit could not start from anywhere else.
 */
#include "support/tour.h"

#include "support/basket_player.h"
#include "support/bird_player.h"
#include "support/catch_player.h"
#include "support/egg_player.h"
#include "support/pipe_player.h"
#include "support/roll_player.h"

namespace fennel {
namespace {

struct Visit {
  const char* button;
  const char* scene;
  bool (*play)(Playtest&);
};

bool openSixEggs(Playtest& game) { return EggPlayer(game, 500ms).playToNextButton(); }

constexpr Visit visits[] = {
    {"btn-play.png", "eggsgame", openSixEggs},
    {"game-1", "Scenes.GamePipe", [](Playtest& game) { return PipePlayer(game).playToEndPanel(); }},
    {"game-2", "Scenes.EggCatch", [](Playtest& game) { return CatchPlayer(game).playToEndPanel(); }},
    {"game-3", "Scenes.BirdGame", [](Playtest& game) { return BirdPlayer(game).win(); }},
    {"game-4", "Scenes.EggRoll", [](Playtest& game) { return RollPlayer(game).finish(); }},
    {"game-5", "Scenes.EggBasket", [](Playtest& game) { return BasketPlayer(game).playToEndPanel(); }},
    {"game-6", "game", openSixEggs},
};

}  // namespace

void playEveryGame(Playtest& game) {
  for (const auto& [button, scene, play] : visits) {
    game.wait(1s);
    // Drops the log of the visit before, so that sounds and events counted from here belong to
    // this one.
    game.events.clear();
    game.tapOn(button);
    // The game is played only after its scene has come in.
    if (!game.waitForScene(scene) || !play(game)) throw Error(std::string("stuck in ") + scene);
    game.wait(4s);
    // The home button goes by a frame's name in some scenes and by its file in others.
    game.tapOn(game.sees("btn-home") ? "btn-home" : "btn-home.png");
    if (!game.waitForScene("mainMenu")) throw Error(std::string("no way home from ") + scene);
  }
}

}  // namespace fennel
