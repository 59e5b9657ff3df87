// Plays the game for the benchmark: "home FRAMES", "tour", or "blind", which is the tour without drawing.

#include <fmt/core.h>

#include "bench/probe.h"
#include "engine/render/window.h"
#include "support/tour.h"

using namespace fennel;

namespace {

// Sums the real time spent inside frames alone, so the speed is game time over real time: 60 s of
// play in 2 s of frames gives 30.
void playBlind() {
  Playtest game;
  std::chrono::steady_clock::duration spent{};
  game.aroundFrame = [&](const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    spent += std::chrono::steady_clock::now() - start;
  };
  playEveryGame(game);
  fmt::print("speed {}\n", game.now() / spent);
}

void playDrawn(const std::function<void(Playtest&)>& player) {
  const auto window = std::make_shared<Window>(Window::Options{.mode = Window::Mode::offscreen, .size = phone});
  Playtest game({.sound = Audio::Output::soundCard, .window = window});
  bench::Probe probe;
  game.aroundFrame = [&](const std::function<void()>& frame) {
    // The step and the drawing are timed together, so a sample covers what the game needs for a
    // whole picture.
    probe.time(game.scene(), [&] {
      frame();
      game.engine().draw();
    });
  };
  player(game);
  probe.report();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 2 && words[0] == "home") {
    // The count becomes a length of game time, so "home 600" waits for 600 times frameTime.
    playDrawn([&](Playtest& game) { game.wait(std::stoi(words[1]) * frameTime); });
  } else if (words == std::vector<std::string>{"tour"}) {
    playDrawn(playEveryGame);
  } else if (words == std::vector<std::string>{"blind"}) {
    playBlind();
  } else {
    return 2;
  }
}
