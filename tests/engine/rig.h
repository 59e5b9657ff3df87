#pragma once

#include "support/playtest.h"

namespace fennel {

// The engine alone: 100 x 100 content units, and a media folder that the test fills.
class Rig {
 public:
  explicit Rig(Vec2 pixels = {100, 100}, Audio::Output sound = Audio::Output::silence)
      : engine({.mediaFolder = media.root(),
                .dataFolder = media.path("data"),
                .pixels = pixels,
                .sound = sound,
                .journal = {.console = [this](std::string_view line) { console.emplace_back(line); }}},
               {.size = {100, 100}}) {}

  void run(Time time) {
    for (const Time end = engine.scheduler.now() + time - 1us; engine.scheduler.now() < end;) engine.step();
  }

  void tap(Vec2 at, int finger = 0) {
    engine.input.touch(finger, Touch::Phase::began, at);
    engine.input.touch(finger, Touch::Phase::ended, at);
  }

  // A picture of equal upright stripes.
  void writePicture(std::string_view file, int width, int height, const std::vector<Bitmap::Pixel>& stripes) const {
    Bitmap bitmap{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i) bitmap.pixels.push_back(stripes[i % width * stripes.size() / width]);
    bitmap.savePng(media.path(file));
  }

  // A callback that adds a line to `log`.
  std::function<void()> note(std::string line) {
    return [this, line] { log.push_back(line); };
  }

  ScratchFolder media;
  std::vector<std::string> console, log;
  Engine engine;
  Group& stage = engine.display.stage();
};

}  // namespace fennel
