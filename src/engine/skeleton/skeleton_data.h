#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/skeleton/atlas.h"

namespace fennel {

// Where something stands within its bone or its parent. In a skeleton's data y grows upwards.
struct Stance {
  Vec2 at;
  double rotation = 0;
  double scale = 1;

  Transform transform() const { return Transform::of(at, rotation, {scale, scale}); }
  Stance towards(const Stance& other, double share) const {
    return {at + (other.at - at) * share, std::lerp(rotation, other.rotation, share),
            std::lerp(scale, other.scale, share)};
  }
};

// For each bone, how it departs from its rest.
using Pose = std::vector<Stance>;

struct SkeletalAnimation {
  struct Key {
    Time time;
    Stance stance;
  };
  struct Event {
    Time time;
    std::string name;
  };

  // Replaces the stances of the bones that it has keys for.
  Pose over(Pose pose, Time time) const;

  std::string name;
  Time duration{};
  std::map<std::size_t, std::vector<Key>> keys;  // By bone, in the order of their times.
  std::vector<Event> events;
};

// What all skeletons of one kind share.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // Always an earlier bone.
    Stance rest;
  };
  struct Attachment {
    std::size_t bone;
    TextureAtlas::Region picture;
    Vec2 size;
    Stance stance;
  };
  using Skin = std::vector<Attachment>;  // Back to front.

  // Both throw Error for a name that the skeleton lacks.
  const Skin& skin(const std::string& name) const;
  const SkeletalAnimation& animation(const std::string& name) const;

  std::vector<Bone> bones;
  std::map<std::string, Skin> skins;  // The one named "default" is worn first.
  std::map<std::string, SkeletalAnimation> animations;
};

// Reads a skeleton from JSON, with all lengths multiplied by `scale`. Throws when it is malformed. Bones, attachments
// and keys may each have "x", "y", "rotation" and "scale"; times are in milliseconds.
//
//   {"bones": [{"name": "body"}, {"name": "arm", "parent": "body", "x": 20}],
//    "skins": {"default": [{"bone": "arm", "region": "wing"}]},
//    "animations": {"wave": {"duration": 800, "events": [{"time": 400, "name": "hello"}],
//                            "keys": {"arm": [{"time": 0}, {"time": 400, "rotation": 45}, {"time": 800}]}}}}
SkeletonData readSkeletonData(const std::string& text, const TextureAtlas& atlas, double scale);

}  // namespace fennel
