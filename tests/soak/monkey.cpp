/*
 * Plays a game at random, by taps, touches of single fingers, drags, drumming, pauses and rests,
 * until the time is up or the game has quit. Before each act, play may go back to its scene or
 * press the back key, and goHome backs out afterwards. The choices are drawn from random_ in turn,
 * so one draw more or less changes what a seed plays from there on.
 */
#include "monkey.h"

namespace fennel {
namespace {

constexpr int fingers = 5;

}  // namespace

void Monkey::play(const std::string& scene, Time time) {
  game_.app().gotoScene(scene);
  for (const Time end = game_.now() + time; game_.now() < end && !game_.hasQuit();) {
    if (atHome() && random_.between(1, 12) == 1) game_.app().gotoScene(scene, fade);
    if (random_.between(1, actsPerBackKey_) == 1) pressBack();
    act();
  }
}

void Monkey::act() {
  const int dice = random_.between(1, 1000);
  // The bounds add up: of 1000 throws about 350 tap, 300 use fingers, 70 drag, 60 drum, 190 wait
  // briefly, 15 wait long, 10 minimise and 5 draw an extra time.
  if (dice <= 350) {
    game_.tap(somewhere());
  } else if (dice <= 650) {
    useFinger();
  } else if (dice <= 720) {
    game_.drag(somewhere(), somewhere(), random_.between(1, 10));
  } else if (dice <= 780) {
    drum();
  } else if (dice <= 970) {
    game_.wait(random_.between(20ms, 900ms));
  } else if (dice <= 985) {
    game_.wait(random_.between(1s, 12s));
  } else if (dice <= 995) {
    minimise();
  } else {
    game_.engine().draw();
  }
}

// Mostly on something that can be seen, as that is what draws a child's finger.
Vec2 Monkey::somewhere() {
  const Rect screen = game_.app().screen.bounds();
  // The screen itself is in the list, so pick has something to choose from even when nothing
  // shows.
  std::vector<Rect> things{screen};
  for (const Sight& sight : game_.all()) {
    if (const Rect shown = sight.bounds.clipped(screen); !shown.empty()) things.push_back(shown);
  }
  const Rect thing = random_.pick(things);
  return thing.point(Vec2{random_.between(0, 100), random_.between(0, 100)} / 100);
}

// Finger 0 is kept for whole taps and drags. Several fingers may do something within one frame.
void Monkey::useFinger() {
  Input& input = game_.engine().input;
  for (int touches = random_.between(1, 3); touches > 0; --touches) {
    const int finger = random_.between(1, fingers);
    const auto whenDown = random_.pick(std::array{Touch::Phase::moved, Touch::Phase::ended});
    input.touch(finger, input.isDown(finger) ? whenDown : Touch::Phase::began, somewhere());
  }
  game_.frame();
}

void Monkey::drum() {
  const Vec2 spot = somewhere();
  for (int beats = random_.between(3, 25); beats > 0; --beats) game_.tap(spot);
}

void Monkey::minimise() {
  game_.engine().setResting(true);
  game_.engine().setResting(false);
}

// At home the key quits, as it should; anywhere else it must not.
void Monkey::pressBack() {
  for (int presses = random_.between(1, 3); presses > 0 && !atHome(); --presses) game_.back();
}

bool Monkey::goHome() {
  game_.engine().input.cancelTouches();
  for (int tries = 0; tries < 30 && !game_.hasQuit(); ++tries) {
    // Each round waits first, so that the last key or tap has time to take effect.
    game_.wait(1500ms);
    if (!atHome()) {
      game_.back();
    } else if (game_.sees("close.png")) {
      game_.tapOn("close.png");
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace fennel
