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

  // A sine wave, as a mono sound of 16 bits at this many samples a second.
  static constexpr int rate = 44100;
  void writeTone(std::string_view file, double hertz, Time length) const {
    const auto count = static_cast<std::uint32_t>(length / 1s * rate);
    std::string wav;
    const auto put = [&](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF", put(36 + 2 * count, 4), wav += "WAVEfmt ", put(16, 4);
    put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
    wav += "data", put(2 * count, 4);
    for (std::uint32_t i = 0; i < count; ++i)
      put(std::lround(12000 * std::sin(2 * std::numbers::pi * hertz * i / rate)), 2);
    replaceFile(media.path(file), wav);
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
