/*
 * Loads an atlas and a skeleton from one folder, puts the skeleton on the stage and drives its
 * pose from an animation state. The atlas is read first, since the skeleton data is built with it.
 * The state handed back is the one that the frame handler advances, so a caller can still change
 * what plays.
 */
#include "toolkit/animation.h"

namespace fennel {
namespace {

// A std::exception thrown by `use` is caught too, so faults in parsing and assembling also come
// out with the file's name.
template <class Use>
auto withTextOf(const Folder& media, const std::string& file, Use use) try {
  const auto text = media.read(file);
  if (!text) throw Error("it cannot be read");
  return use(*text);
} catch (const std::exception& fault) {
  throw Error(file + " is unusable: " + fault.what());
}

// The walker ignores options.animation: it walks, jumps once after a delay of 3 s and then runs
// on, with blends of 400 ms in place of the default 200.
void cue(AnimationState& state, const SkeletonOptions& options) {
  state.data.defaultMix = 200ms;
  if (options.atlasFile != walkerAtlas) return state.setAnimationByName(0, options.animation, true);

  state.data.setMix("walk", "jump", 400ms);
  state.data.setMix("jump", "run", 400ms);
  state.setAnimationByName(0, "walk", true);
  state.addAnimationByName(0, "jump", false, 3s);
  state.addAnimationByName(0, "run", true);
}

LoadedSkeleton assemble(Group& parent, std::shared_ptr<const SkeletonData> data, const SkeletonOptions& options) {
  const auto state = std::make_shared<AnimationState>(data);
  cue(*state, options);
  if (options.skin) data->skin(*options.skin);  // An unknown skin fails before anything is on the stage.

  Skeleton& skeleton = *parent.add<Skeleton>(data);
  skeleton.place({.at = options.at, .visible = false});
  skeleton.name = options.skeletonFile;
  skeleton.flipY = true;
  if (options.skin) skeleton.setSkin(*options.skin);
  if (options.atlasFile == swirlAtlas) skeleton.vertexEffect = options.swirl;
  if (options.onComplete) skeleton.listen(state->onComplete, options.onComplete);

  skeleton.setPose(state->pose());
  // Time stands still while the skeleton is hidden, so the animation goes on from where it was.
  // The handler shares ownership of the state, which therefore outlives a caller that drops it.
  skeleton.onFrame([&skeleton, state] {
    if (!skeleton.visible) return;
    state->update(frameTime);
    skeleton.setPose(state->pose());
  });
  return {skeleton, state};
}

}  // namespace

LoadedSkeleton loadSkeleton(Group& parent, App& app, const SkeletonOptions& options) {
  if (options.atlasFile == swirlAtlas && !options.swirl) throw Error(options.atlasFile + " needs the effect swirl");

  const auto inFolder = [&](const std::string& file) { return options.folder + '/' + file; };
  const TextureAtlas atlas = withTextOf(app.engine.media, inFolder(options.atlasFile),
                                        [&](const std::string& text) { return TextureAtlas(text, inFolder); });
  return withTextOf(app.engine.media, inFolder(options.skeletonFile), [&](const std::string& text) {
    return assemble(parent, std::make_shared<SkeletonData>(readSkeletonData(text, atlas, options.scale)), options);
  });
}

}  // namespace fennel
