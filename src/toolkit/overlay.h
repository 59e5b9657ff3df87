#pragma once

#include "services/actor.h"

namespace fennel {

// A rectangle over the whole screen that swallows every touch and tap. It is invisible until it is given an alpha.
class Blocker : public Shape {
 public:
  explicit Blocker(Group& parent, Color color = white, double opacity = 0);

  // Lets input through again.
  void clean();

 private:
  Task touches_, taps_;
};

class Overlay;

// Holds back all input for a time, calls back, and removes itself.
class TimedBlock : public Group {
 public:
  TimedBlock(Group& stage, Overlay& registry, Time time, std::function<void()> callback, bool hidden);

  void clean() { remove(); }

 private:
  Script waitOut(Time time, std::function<void()> callback);
  void onRemoved() override;

  Overlay& registry_;
};

// Makes blockers, and knows the timed ones while they live. Reach it with App::module.
class Overlay {
 public:
  explicit Overlay(App& app) : app_(app) {}

  static Ref<Blocker> getOverlay(Group& parent) { return parent.add<Blocker>(); }
  // A hidden block only waits, and blocks nothing.
  Ref<TimedBlock> overlayAndWait(Time time, std::function<void()> callback = {}, bool hidden = false);

  void add(TimedBlock& block) { global_overlays.emplace_back(block); }
  void remove(TimedBlock& block) { std::erase(global_overlays, Ref(block)); }
  void clean();

  std::vector<Ref<TimedBlock>> global_overlays;

 private:
  App& app_;
};

}  // namespace fennel
