#pragma once

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "services/app.h"

namespace fennel {

// Two atlases are demonstrations: the first walks, jumps and runs, and the second is drawn through `swirl`.
inline constexpr std::string_view walkerAtlas = "walker.atlas", swirlAtlas = "swirl.atlas";

struct SkeletonOptions {
  std::string folder;  // Among the media; it holds both files and the atlas's pages.
  std::string atlasFile;
  std::string skeletonFile;
  Vec2 at;
  double scale = 1;
  std::string animation;
  std::optional<std::string> skin;
  std::function<void(const TrackEntry&)> onComplete;
  VertexEffect swirl;
};

struct LoadedSkeleton {
  Ref<Skeleton> skeleton;
  std::shared_ptr<AnimationState> state;
};

// The skeleton is hidden, and plays while it is shown. Throws an Error that names the file at fault.
LoadedSkeleton loadSkeleton(Group& parent, App& app, const SkeletonOptions& options);

}  // namespace fennel
