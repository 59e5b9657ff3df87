/*
 * Runs the game frame by frame: waits, touches and the back key all go through step, which hands
 * the input and the engine's step to aroundFrame if that is set, and calls afterFrame outside it.
 * Events are stamped with the virtual time as the journal reports them.
 */
#include "driver/puppet.h"

#include "engine/device/locations.h"

namespace fennel {

Puppet::Puppet(Surroundings surroundings) {
  if (surroundings.mediaFolder.empty()) surroundings.mediaFolder = findMediaFolder("fennelcups");
  if (surroundings.dataFolder.empty()) surroundings.dataFolder = scratch_.emplace().root();
  surroundings.journal.observer = [this](const Event& event) { events.push_back({now(), event}); };
  game_ = std::make_unique<Game>(std::move(surroundings));
}

void Puppet::wait(Time time) {
  // The microsecond absorbs rounding in the summed frame times, so that an end missed by a hair
  // does not cost one more frame.
  for (const Time end = now() + time - 1us; now() < end && !hasQuit();) step();
}

void Puppet::step(const std::function<void()>& input) {
  const auto frame = [&] {
    if (input && !hasQuit()) input();
    // Asked again, because the input itself may have made the game quit.
    if (!hasQuit()) engine().step();
  };
  if (aroundFrame) {
    aroundFrame(frame);
  } else {
    frame();
  }
  engine().afterFrame();
}

void Puppet::touch(int finger, Touch::Phase phase, Vec2 at) {
  if (phase == Touch::Phase::began) fingersDown_.insert(finger);
  if (phase == Touch::Phase::ended || phase == Touch::Phase::cancelled) fingersDown_.erase(finger);
  step([&] { engine().input.touch(finger, phase, at); });
}

void Puppet::tap(Vec2 at) {
  down(at);
  up(at);
}

void Puppet::back() {
  step([this] {
    for (const Key::Phase phase : {Key::Phase::down, Key::Phase::up}) engine().input.key({Key::Name::back, phase});
  });
}

}  // namespace fennel
