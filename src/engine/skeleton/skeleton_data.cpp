/*
 * Turns JSON into skeleton data and works out the stances of an animation at a given time. Reader
 * takes bones first, since skins and animations refer to them by name and are stored with bone
 * indices. The checks made while reading are what playback later builds on.
 */
#include "engine/skeleton/skeleton_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace fennel {
namespace {

using nlohmann::json;
using Key = SkeletalAnimation::Key;

class Reader {
 public:
  Reader(const TextureAtlas& atlas, double scale) : atlas_(atlas), scale_(scale) {}

  SkeletonData read(const json& root) {
    for (const json& bone : root.at("bones")) {
      // The parent is looked up before this bone is added, so it can be neither the bone itself
      // nor a later one, and no cycle can arise.
      const auto parent = bone.contains("parent") ? std::optional(boneNamed(bone.at("parent"))) : std::nullopt;
      data_.bones.push_back({bone.at("name").get<std::string>(), parent, stanceOf(bone)});
    }
    for (const auto& [name, skin] : root.at("skins").items()) data_.skins[name] = skinOf(skin);
    for (const auto& [name, record] : root.at("animations").items()) data_.animations[name] = animationOf(name, record);
    return data_;
  }

 private:
  std::size_t boneNamed(const std::string& name) const {
    const auto found = std::ranges::find(data_.bones, name, &SkeletonData::Bone::name);
    if (found == data_.bones.end()) throw Error("the bone \"" + name + "\" is used before it is defined");
    return found - data_.bones.begin();
  }

  Stance stanceOf(const json& record) const {
    // Only the position is a length, so only it is scaled.
    return {Vec2{record.value("x", 0.0), record.value("y", 0.0)} * scale_, record.value("rotation", 0.0),
            record.value("scale", 1.0)};
  }

  SkeletonData::Skin skinOf(const json& attachments) const {
    SkeletonData::Skin skin;
    for (const json& record : attachments) {
      const TextureAtlas::Region& picture = atlas_.region(record.at("region"));
      skin.push_back({boneNamed(record.at("bone")), picture, picture.size * scale_, stanceOf(record)});
    }
    return skin;
  }

  SkeletalAnimation animationOf(const std::string& name, const json& record) const {
    SkeletalAnimation animation{.name = name, .duration = Time(record.at("duration").get<double>())};
    // Players divide by the duration, so it must not be zero.
    if (animation.duration < 1ms) throw Error("the animation \"" + name + "\" takes no time");
    const auto timeOf = [&](const json& entry) {
      const Time time(entry.at("time").get<double>());
      if (time < 0ms || time > animation.duration) throw Error("a time lies outside the animation \"" + name + '"');
      return time;
    };

    for (const auto& [bone, keys] : record.at("keys").items()) {
      // A bone with an empty list of keys gets no entry in the map, so stanceAt can count on at
      // least one key.
      for (const json& key : keys) animation.keys[boneNamed(bone)].push_back({timeOf(key), stanceOf(key)});
    }
    // Stable, so keys with equal times keep the order of the file.
    for (auto& [bone, keys] : animation.keys) std::ranges::stable_sort(keys, {}, &Key::time);
    for (const json& event : record.value("events", json::array())) {
      animation.events.push_back({timeOf(event), event.at("name").get<std::string>()});
    }
    return animation;
  }

  const TextureAtlas& atlas_;
  double scale_;
  SkeletonData data_;
};

Stance stanceAt(const std::vector<Key>& keys, Time time) {
  // Finds the first key after the time; before the first key and after the last, the nearest one
  // holds. Of keys with equal times the last one wins, which allows a sudden jump.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().stance;
  if (next == keys.end()) return keys.back().stance;
  const Key& last = *std::prev(next);
  // Between keys at 0 and 400 with rotations 0 and 45, time 200 gives 22.5. The two times differ
  // here, as next lies strictly after time and last does not.
  return last.stance.towards(next->stance, (time - last.time) / (next->time - last.time));
}

}  // namespace

Pose SkeletalAnimation::over(Pose pose, Time time) const {
  for (const auto& [bone, boneKeys] : keys) pose[bone] = stanceAt(boneKeys, time);
  return pose;
}

const SkeletonData::Skin& SkeletonData::skin(const std::string& name) const {
  if (!skins.contains(name)) throw Error("the skeleton has no skin \"" + name + '"');
  return skins.at(name);
}

const SkeletalAnimation& SkeletonData::animation(const std::string& name) const {
  const auto found = animations.find(name);
  if (found == animations.end()) throw Error("the skeleton has no animation \"" + name + '"');
  return found->second;
}

SkeletonData readSkeletonData(const std::string& text, const TextureAtlas& atlas, double scale) {
  return Reader(atlas, scale).read(json::parse(text));
}

}  // namespace fennel
