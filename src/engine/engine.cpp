/*
 * Runs the game a frame at a time and ties its services together. step() moves the clock and the
 * services in a fixed order, draw() paints and presents, and afterFrame() does the clean-up that
 * can wait. When a scene change finishes, step() sets a flag that afterFrame() acts on once the
 * window is no longer retiring anything. Removed nodes are freed at the start and end of a step.
 */
#include "engine/engine.h"

#include "engine/device/memory.h"
#include "engine/render/window.h"

namespace fennel {
namespace {

PictureOptions pictureOptions(const Screen& screen, const ContentArea& content, bool drawsEveryFrame) {
  return {.useTwins = screen.scale >= content.twinsFromScale,
          .decodeAhead = drawsEveryFrame,
          .screenHeight = screen.pixels.y};
}

}  // namespace

// Members are built in the header's order, so what the display is given here already exists, and
// window_ is tested because surroundings.window has been moved from.
Engine::Engine(Surroundings surroundings, const ContentArea& content, std::span<const Preferences::Known> stored)
    : window_(std::move(surroundings.window)),
      media(std::move(surroundings.mediaFolder)),
      data(std::move(surroundings.dataFolder)),
      journal(std::move(surroundings.journal)),
      random(surroundings.seed),
      display(scheduler, {surroundings.pixels, content.size}, media, journal,
              pictureOptions({surroundings.pixels, content.size}, content, window_ != nullptr)),
      audio(scheduler, media, journal, surroundings.sound),
      input(display.stage()),
      scenes(display, input, audio, journal),
      preferences(data, journal, stored),
      device(std::move(surroundings.device), scheduler, journal),
      plugin(journal) {}

Engine::~Engine() { shutDown(); }

void Engine::step() {
  endEvent();
  if (frames_ == 0) device.lifecycle.emit(Lifecycle::start);
  physics.step();
  // Computed from the frame count rather than summed, so rounding does not build up: at 60 frames
  // a second, frame 90 falls at 1.5 s.
  scheduler.advanceTo(Time(1s) * static_cast<double>(++frames_) / framesPerSecond);
  display.spriteTick.emit();
  audio.advance();
  // Read before the update so that a change ending within this step is noticed.
  const bool wasChanging = scenes.changing();
  scenes.update();
  scheduler.frameTick.emit();
  endEvent();
  if (wasChanging && !scenes.changing()) freeMemoryDue_ = true;
}

void Engine::afterFrame() {
  // Asked before tidy(), so this reflects the state before this frame's tidying.
  const bool retired = !(window_ && window_->retiring());
  if (window_) window_->tidy();
  // Once the scene that left has gone, pictures and all, the room it took is handed back.
  if (freeMemoryDue_ && retired) {
    freeMemoryDue_ = false;
    handBackFreeMemory();
  }
}

void Engine::endEvent() {
  scheduler.sweep();
  display.freeRemoved();
}

void Engine::setResting(bool resting) {
  // Repeating the current state does nothing, so a lifecycle event is sent once per change.
  if (std::exchange(resting_, resting) == resting) return;
  if (resting) input.cancelTouches();
  device.lifecycle.emit(resting ? Lifecycle::suspend : Lifecycle::resume);
  audio.setResting(resting);
}

Window& Engine::window() {
  if (!window_)
    window_ = std::make_shared<Window>(Window::Options{.mode = Window::Mode::offscreen, .size = display.screen.pixels});
  return *window_;
}

void Engine::draw() {
  // A scene that slides in shows only a sliver at first, which is not worth holding the effect up for.
  window().painter().hurried = scenes.changing();
  display.paint(window());
  window().present();
}

Bitmap Engine::screenshot() {
  window().painter().hurried = false;
  display.paint(window());
  return window().readPixels();
}

void Engine::shutDown() {
  physics.stop();
  display.stage().removeChildren();
  scheduler.stopEverything();
  display.freeRemoved();
}

Engine::Stats Engine::stats() const {
  return {.nodes = display.nodeCount(),
          .tweens = scheduler.tweenCount(),
          .timers = scheduler.timerCount(),
          .listeners = scheduler.listenerCount(),
          .bodies = physics.bodyCount(),
          .sounds = audio.loadedCount(),
          .textureBytes = display.pictures.bytesInUse()};
}

}  // namespace fennel
