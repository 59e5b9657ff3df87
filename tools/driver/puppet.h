#pragma once

#include <set>

#include "app/game.h"

namespace fennel {

struct TimedEvent {
  Time time;
  Event event;
};

// The whole game without a window, on a virtual clock, worked by a program in place of a child.
class Puppet {
 public:
  // An empty media folder stands for the baked media, and an empty data folder for a throw-away one.
  explicit Puppet(Surroundings surroundings);

  Engine& engine() { return game_->engine; }
  App& app() { return game_->app; }
  Time now() const { return game_ ? game_->engine.scheduler.now() : 0ms; }
  const std::string& scene() const { return game_->engine.scenes.currentName(); }
  bool hasQuit() const { return game_->engine.device.quitting(); }

  // Runs whole frames until that much time has passed, or the game has quit.
  void wait(Time time);
  void frame() { wait(frameTime); }

  // Each phase of a touch, and the back key, is followed by one frame.
  void down(Vec2 at, int finger = 0) { touch(finger, Touch::Phase::began, at); }
  void move(Vec2 at, int finger = 0) { touch(finger, Touch::Phase::moved, at); }
  void up(Vec2 at, int finger = 0) { touch(finger, Touch::Phase::ended, at); }
  void tap(Vec2 at);
  void back();
  // Whether the finger is on the glass, which it stays until it is lifted, even when the game has cancelled its touch.
  bool holdsDown(int finger = 0) const { return fingersDown_.contains(finger); }

  // Since the start, or since they were last cleared.
  std::vector<TimedEvent> events;

  // Lets a tool put something around every frame, its input included. It must call the function that it is given.
  std::function<void(const std::function<void()>& frame)> aroundFrame;

 private:
  void step(const std::function<void()>& input = {});
  void touch(int finger, Touch::Phase phase, Vec2 at);

  std::optional<ScratchFolder> scratch_;
  std::unique_ptr<Game> game_;
  std::set<int> fingersDown_;
};

}  // namespace fennel
