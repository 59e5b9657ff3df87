/*
 * Keeps time for the entries of each track and blends them into one pose. Changes to tracks take
 * effect at once, but their signals are stored in news_ and sent by update after all tracks have
 * advanced. A track comes into being with its first entry and keeps at least one playing from then
 * on, which advance relies on.
 */
#include "engine/skeleton/animation_state.h"

#include <utility>

namespace fennel {
namespace {

Time placeInAnimation(const TrackEntry& entry) {
  const Time duration = entry.animation->duration;
  // With a duration of 800, a loop played for 2000 stands at 400, while a single playing holds at
  // 800.
  return entry.loop ? entry.played - duration * std::floor(entry.played / duration) : std::min(entry.played, duration);
}

// A mix of zero gives full weight at once, without a division.
double weightOf(const TrackEntry& entry) { return entry.played < entry.mix ? entry.played / entry.mix : 1; }

}  // namespace

void AnimationState::setAnimationByName(int track, const std::string& name, bool loop) {
  // Looked up first, so that an unknown name throws before the track is touched.
  const TrackEntry entry{track, &skeleton_->animation(name), loop};
  for (const TrackEntry& dropped : std::exchange(tracks_[track].queued, {})) note(onDispose, dropped);
  start(tracks_[track], entry);
}

void AnimationState::addAnimationByName(int track, const std::string& name, bool loop, Time delay) {
  if (!tracks_.contains(track)) return setAnimationByName(track, name, loop);
  tracks_[track].queued.push_back({track, &skeleton_->animation(name), loop, delay});
}

void AnimationState::update(Time step) {
  for (auto& [number, track] : tracks_) advance(track, step);
  // The list is swapped out before the calls, so what listeners set off is told by the next
  // update.
  for (const auto& tell : std::exchange(news_, {})) tell();
}

Pose AnimationState::pose() const {
  Pose pose(skeleton_->bones.size());
  for (const auto& [number, track] : tracks_) {
    const Pose beneath = pose;
    for (const TrackEntry& entry : track.playing) {
      // Bones without keys fall back to the lower tracks, not to the entry that is fading out.
      const Pose own = entry.animation->over(beneath, placeInAnimation(entry));
      for (std::size_t bone = 0; bone < pose.size(); ++bone)
        pose[bone] = pose[bone].towards(own[bone], weightOf(entry));
    }
  }
  return pose;
}

void AnimationState::start(Track& track, TrackEntry entry) {
  if (!track.playing.empty()) {
    const TrackEntry& current = track.playing.back();
    const auto mix = data.mixes.find({current.animation->name, entry.animation->name});
    entry.mix = mix == data.mixes.end() ? data.defaultMix : mix->second;
    note(onInterrupt, current);
  }
  note(onStart, track.playing.emplace_back(entry));
}

void AnimationState::advance(Track& track, Time step) {
  const Time before = track.playing.back().played;
  for (TrackEntry& entry : track.playing) entry.played += step;
  const TrackEntry current = track.playing.back();
  noteCues(current, before);

  for (; track.playing.size() > 1 && weightOf(current) == 1; track.playing.pop_front()) {
    note(onEnd, track.playing.front());
    note(onDispose, track.playing.front());
  }

  if (track.queued.empty()) return;
  const TrackEntry next = track.queued.front();
  // A delay counts from the start of the current entry. Without one, a looping entry too gives way
  // after its first pass. The new entry begins at zero, whatever the step overshot.
  if (current.played < (next.delay > 0ms ? next.delay : current.animation->duration)) return;
  track.queued.pop_front();
  start(track, next);
}

void AnimationState::noteCues(const TrackEntry& entry, Time from) {
  const Time duration = entry.animation->duration;
  // A cue at the very start of the entry counts as passed with its first step.
  const auto passed = [&](Time cue) { return (from < cue || from == 0ms) && cue <= entry.played; };
  // A step may cross several passes. With a duration of 800, going from 700 to 900 looks at passes
  // 0 and 1: it completes once at 800, and an event at 50 counts as passed at 850.
  const int firstPass = entry.loop ? static_cast<int>(from / duration) : 0;
  const int lastPass = entry.loop ? static_cast<int>(entry.played / duration) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const auto& event : entry.animation->events) {
      if (passed(duration * pass + event.time))
        news_.push_back([this, entry, &event] { onEvent.emit(entry, event.name); });
    }
    if (passed(duration * (pass + 1))) note(onComplete, entry);
  }
}

void AnimationState::note(EntrySignal& signal, const TrackEntry& entry) {
  // The entry is copied, because the track may have dropped it by the time the news is told.
  news_.push_back([&signal, entry] { signal.emit(entry); });
}

}  // namespace fennel
