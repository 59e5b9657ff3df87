/*
 * Opens a window, starts the game in it and runs the main loop. All of it happens inside the body
 * given to runProgram, which reports any standard exception. The seed, the window and its pixels
 * must be in `surroundings` before it is moved into the game.
 */
#include "app/game.h"
#include "app/launch.h"
#include "engine/device/locations.h"
#include "engine/main_loop.h"
#include "engine/render/window.h"

using namespace fennel;

int main(int argc, char** argv) {
  const Program program{"fennelcups", "Surprise eggs, gumballs and five little games for small children."};
  return runProgram(program, argc, argv, [&](const Launch& launch) {
    Surroundings surroundings{
        .mediaFolder = findMediaFolder(program.name),
        .dataFolder = launch.dataFolder ? *launch.dataFolder : findDataFolder(program.name),
        .sound = Audio::Output::soundCard,
        .device = {.opener = openOnDesktop},
    };
    launch.applySeed(surroundings);
    surroundings.window = std::make_shared<Window>(Window::Options{
        .title = "Fennelcups",
        .icon = surroundings.mediaFolder + "/icon.png",
        .mode = launch.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed,
        .size = launch.size,
    });
    surroundings.pixels = surroundings.window->screenSize();

    Game game(std::move(surroundings));
    // The constructor has already asked for the home scene, so this is a second change of scene,
    // made before the loop starts.
    if (launch.scene) game.app.gotoScene(*launch.scene);
    runMainLoop(game.engine);
  });
}
