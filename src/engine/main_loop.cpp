/*
 * Drives the engine from the desktop's clock and event queue. Each turn of the loop sleeps until
 * the next step is due, hands the waiting SDL events to the engine, runs one or more fixed steps
 * and then draws once. Positions are turned into content coordinates before the input hears them.
 * While the engine rests, no step runs and the loop blocks on the next event instead.
 */
#include "engine/main_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/render/window.h"

namespace fennel {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = Touch::Phase;

constexpr int mouseFinger = -1;
constexpr int mostStepsToCatchUp = 4;
constexpr auto stepTime = std::chrono::duration_cast<Clock::duration>(frameTime);

// Turns the desktop's events into the engine's.
class EventPump {
 public:
  explicit EventPump(Engine& engine) : engine_(engine) {}

  bool closed() const { return closed_; }

  void pump() {
    SDL_Event event;
    // A resting loop leaves `due` in the past, so its sleep returns at once and only this blocking
    // wait keeps it from spinning.
    if (engine_.resting() && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
  }

 private:
  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT: windowChanged(event.window.event); break;
      case SDL_MOUSEBUTTONDOWN: button(event.button, Phase::began); break;
      case SDL_MOUSEBUTTONUP: button(event.button, Phase::ended); break;
      case SDL_MOUSEMOTION: mouse({event.motion.x, event.motion.y}, Phase::moved); break;
      case SDL_MOUSEWHEEL: engine_.input.wheel({pointer_, event.wheel.preciseY}); break;
      case SDL_FINGERDOWN: finger(event.tfinger, Phase::began); break;
      case SDL_FINGERMOTION: finger(event.tfinger, Phase::moved); break;
      case SDL_FINGERUP: finger(event.tfinger, Phase::ended); break;
      case SDL_KEYDOWN: key(event.key, Key::Phase::down); break;
      case SDL_KEYUP: key(event.key, Key::Phase::up); break;
      default: break;
    }
  }

  void windowChanged(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) engine_.setResting(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_MAXIMIZED) {
      engine_.setResting(false);
    }
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) engine_.input.cancelTouches();
  }

  void button(const SDL_MouseButtonEvent& event, Phase phase) {
    if (event.button == SDL_BUTTON_LEFT) mouse({event.x, event.y}, phase);
  }

  // The input drops a move with no button down, but `pointer_` must still follow it, since wheel
  // events take their place from there.
  void mouse(Vec2 point, Phase phase) {
    pointer_ = toContent(point / engine_.window().points());
    engine_.input.touch(mouseFinger, phase, pointer_);
  }

  // A touchpad reports fingers too, but those only steer the pointer.
  void finger(const SDL_TouchFingerEvent& event, Phase phase) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask keeps the number from being negative, so no finger can pass for `mouseFinger`.
    engine_.input.touch(static_cast<int>(event.fingerId & 0x7fffffff), phase, toContent({event.x, event.y}));
  }

  void key(const SDL_KeyboardEvent& event, Key::Phase phase) {
    const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    if (!event.repeat) engine_.input.key({back ? Key::Name::back : Key::Name::other, phase});
  }

  // With a window 1000 pixels wide, a viewport 800 wide that starts at 100 and 400 visible units,
  // a share of 0.5 gives (500 - 100) / 800 * 400 = 200.
  Vec2 toContent(Vec2 shareOfWindow) {
    const Vec2 visible = engine_.display.screen.size();
    const Rect viewport = engine_.window().viewport(visible);
    return (shareOfWindow * engine_.window().pixels() - viewport.point(Anchor::topLeft)) / viewport.size() * visible;
  }

  Engine& engine_;
  Vec2 pointer_;
  bool closed_ = false;
};

}  // namespace

void runMainLoop(Engine& engine) {
  EventPump events(engine);
  engine.draw();
  auto due = Clock::now();
  while (!events.closed() && !engine.device.quitting()) {
    std::this_thread::sleep_until(due);
    events.pump();
    if (engine.resting()) continue;

    // Half a step of slack keeps a display's own rhythm from making frames of two steps and of none.
    const auto now = Clock::now();
    // After a stall of ten steps, `due` is pulled up to three steps before now and the rest of the
    // lost time is dropped.
    due = std::max(due, now - (mostStepsToCatchUp - 1) * stepTime);
    do {
      engine.step();
      // Counting on from `due` and not from now keeps small delays from adding up. Waking 1.4
      // steps late runs one step, 1.6 late runs two.
      due += stepTime;
    } while (due + stepTime / 2 < now);
    engine.draw();
    engine.afterFrame();
  }
  engine.device.lifecycle.emit(Lifecycle::exit);
}

}  // namespace fennel
