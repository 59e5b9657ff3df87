#pragma once

#include <deque>

#include "engine/motion/signal.h"
#include "engine/skeleton/skeleton_data.h"

namespace fennel {

// How long one animation takes to give way to another.
struct AnimationStateData {
  void setMix(const std::string& from, const std::string& to, Time time) { mixes[{from, to}] = time; }

  Time defaultMix{};
  std::map<std::pair<std::string, std::string>, Time> mixes;
};

// One playing of an animation.
struct TrackEntry {
  int track;
  const SkeletalAnimation* animation;
  bool loop;
  Time delay{};  // While it is queued.
  Time mix{};
  Time played{};
};

// Plays animations on numbered tracks. A higher track overrides the bones that its animation has keys for.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> skeleton) : skeleton_(std::move(skeleton)) {}

  // Starts at once, and drops the track's queue. Like the next, it throws Error for an unknown name.
  void setAnimationByName(int track, const std::string& name, bool loop);
  // Starts `delay` after the start of the entry before it, or without a delay when that has played through once.
  void addAnimationByName(int track, const std::string& name, bool loop, Time delay = 0ms);

  // Moves time on, and then tells the listeners all that has happened since the last update.
  void update(Time step);
  Pose pose() const;

  AnimationStateData data;

  // An entry is interrupted when the next starts, and ends when that has mixed in. It completes with every pass.
  using EntrySignal = Signal<const TrackEntry&>;
  EntrySignal onStart, onInterrupt, onEnd, onComplete, onDispose;
  Signal<const TrackEntry&, const std::string&> onEvent;

 private:
  struct Track {
    std::deque<TrackEntry> playing;  // The last is the current one; the others are fading out.
    std::deque<TrackEntry> queued;
  };

  void start(Track& track, TrackEntry entry);
  void advance(Track& track, Time step);
  void noteCues(const TrackEntry& entry, Time from);
  void note(EntrySignal& signal, const TrackEntry& entry);

  std::shared_ptr<const SkeletonData> skeleton_;
  std::map<int, Track> tracks_;
  std::vector<std::function<void()>> news_;  // Held back, so that listeners may change the tracks.
};

}  // namespace fennel
