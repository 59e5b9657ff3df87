/*
 * Loads a tiny two-bone skeleton from files written for each test and follows it by where its
 * pictures appear on the screen. The files go into a scratch media folder, which must be filled
 * before the game starts on it. Changing the atlas name in the options changes how the loader
 * treats the same chick: one name brings a built-in sequence of animations, another demands an
 * effect. The last test breaks the files one at a time and expects an error that names the
 * culprit.
 */
#include <filesystem>

#include "bench.h"
#include "support/scratch_media.h"
#include "toolkit/animation.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A page is a file with its size; a region is a name with its left, top, width and height on that
// page.
constexpr auto chickAtlas =
    "page body.png 80 100\nregion body 0 0 80 100\n\npage wing.png 20 20\nregion wing 0 0 20 20\n";
// Heights count upwards here. The wing's bone is 40 to the right of the body's and its picture 30
// further, so the picture turns about a point 40 out.
constexpr auto chick = R"({
  "bones": [{"name": "body", "y": 50}, {"name": "wing", "parent": "body", "x": 40}],
  "skins": {"default": [{"bone": "body", "region": "body"}, {"bone": "wing", "region": "wing", "x": 30}],
            "plucked": [{"bone": "body", "region": "body"}]},
  "animations": {
    "walk": {"duration": 1000, "events": [{"time": 500, "name": "flap"}],
             "keys": {"wing": [{"time": 0}, {"time": 500, "rotation": 90}, {"time": 1000}]}},
    "jump": {"duration": 600, "keys": {"body": [{"time": 0, "y": 100}]}},
    "run": {"duration": 400, "keys": {"body": [{"time": 0, "x": 60}]}}}})";

// The game's media, and beside them a folder for the chick.
struct ChickMedia {
  ChickMedia() {
    namespace fs = std::filesystem;
    fs::copy_file(media.path("Assets/Images/Balloons/balloons_yellow.png"), media.path("chick/body.png"));
    fs::copy_file(media.path("common/Images/star.png"), media.path("chick/wing.png"));
  }

  ScratchMedia media{"chick"};
};

// ChickMedia comes first among the bases, so the folder is filled before Bench starts the game and
// outlasts it.
class Skeletons : ChickMedia, public Bench {
 protected:
  Skeletons() : Bench({.mediaFolder = media.root()}) {}

  LoadedSkeleton load(const std::string& atlas = chickAtlas, const std::string& json = chick) {
    // Written under whatever name the options hold, so a test that picks another atlas name still
    // loads the chick's regions.
    replaceFile(media.path("chick/" + options.atlasFile), atlas);
    replaceFile(media.path("chick/chick.json"), json);
    return loadSkeleton(*table, app(), options);
  }

  SkeletonOptions options{.folder = "chick",
                          .atlasFile = "chick.atlas",
                          .skeletonFile = "chick.json",
                          .at = {150, 400},
                          .animation = "walk"};
};

TEST_F(Skeletons, LoadHiddenAndLoopOnceShown) {
  int passes = 0;
  options.onComplete = [&](const TrackEntry&) { ++passes; };
  options.scale = 2;
  const auto [skeleton, state] = load();
  // Time must stand still while hidden: the passes counted below would otherwise come to 3.
  wait(1200ms);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(skeleton->name, "chick.json");

  skeleton->visible = true;
  // At scale 2 the body is 100 above y 400 and the wing 2 * (40 + 30) = 140 right of x 150.
  EXPECT_THAT(centreOf("wing.png"), IsAt({290, 300}));
  const Bitmap before = engine().screenshot();
  wait(2500ms);
  // Half way through the third pass the wing has turned by 90 degrees: its bone is still 80 to the
  // right, but the picture is now 60 above it.
  EXPECT_THAT(centreOf("wing.png"), IsAt({230, 240}));
  EXPECT_NE(pixelAt(engine().screenshot(), {290, 300}), pixelAt(before, {290, 300}));
  EXPECT_EQ(passes, 2);

  state->setAnimationByName(1, "jump", false);
  wait(1s);
  // The jump on track 1 has ended and holds the body 200 higher, while track 0 still turns the
  // wing: 240 - 200 = 40.
  EXPECT_THAT(centreOf("wing.png"), IsAt({230, 40}));
  skeleton->setSkin("plucked");
  EXPECT_EQ(shown().size(), 1u);
}

TEST_F(Skeletons, TheWalkerMixesFromWalkingThroughAJumpIntoARun) {
  options.atlasFile = walkerAtlas;
  const auto [skeleton, state] = load();
  skeleton->visible = true;
  // Two passes are over and the third is 200 ms old, so the flap comes 300 ms after the listeners
  // are added and the jump 500 ms after that.
  wait(2200ms);

  std::vector<std::string> told;
  for (const auto& [signal, word] : {std::pair(&state->onStart, "start "),
                                     {&state->onInterrupt, "interrupt "},
                                     {&state->onEnd, "end "},
                                     {&state->onComplete, "complete "},
                                     {&state->onDispose, "dispose "}}) {
    table->listen(*signal,
                  [&told, prefix = word](const TrackEntry& entry) { told.push_back(prefix + entry.animation->name); });
  }
  table->listen(state->onEvent, [&](const TrackEntry&, const std::string& name) { told.push_back(name); });
  wait(1s);
  // 200 ms into the jump the mix is about half done: 300 lies between the walk's 350 and the
  // jump's 250.
  EXPECT_THAT(centreOf("body.png"), IsAt({150, 300}, 5));
  wait(600ms);
  // The walk ends once it is mixed out, before the jump completes. The jump is still being mixed
  // into the run, so it has no end yet.
  EXPECT_THAT(told, ElementsAre("flap", "complete walk", "interrupt walk", "start jump", "end walk", "dispose walk",
                                "complete jump", "interrupt jump", "start run"));
  wait(1s);
  EXPECT_THAT(centreOf("body.png"), IsAt({210, 350}));
}

TEST_F(Skeletons, TheSwirlAtlasNeedsItsEffect) {
  options.atlasFile = swirlAtlas;
  EXPECT_THROW(load(), Error);
  // A quarter turn. Corners arrive relative to the skeleton with y downwards: the body's centre
  // (0, -50) becomes (50, 0), hence {200, 400}.
  options.swirl = [](Vec2 corner) { return Vec2{-corner.y, corner.x}; };
  load().skeleton->visible = true;
  EXPECT_THAT(centreOf("body.png"), IsAt({200, 400}));
}

TEST_F(Skeletons, AMalformedFileIsNamed) {
  // Empty, a region before its page, a region reaching to 12 on a page of 8, and a size that is no
  // number.
  for (const char* atlas : {"", "region body 0 0 8 8", "page a.png 8 8\nregion body 4 4 8 8", "page a.png wide"}) {
    EXPECT_THAT([&] { load(atlas); }, ThrowsMessage<Error>(HasSubstr("chick/chick.atlas"))) << atlas;
  }
  for (const auto& [sound, broken] : {std::pair("{", "["),
                                      {R"("parent": "body")", R"("parent": "wing")"},
                                      {R"("region": "wing")", R"("region": "beak")"},
                                      {"1000", "0"},
                                      {"500", "5000"},
                                      {"40", "\"far\""},
                                      {"walk", "stroll"}}) {
    std::string json = chick;
    // Replaces the first occurrence alone, and the text must occur. "1000" is thus the walk's
    // duration, "500" the time of its flap, moved past the end, and "40" the wing's x.
    json.replace(json.find(sound), std::string_view(sound).size(), broken);
    EXPECT_THAT([&] { load(chickAtlas, json); }, ThrowsMessage<Error>(HasSubstr("chick/chick.json"))) << json;
  }
  options.skin = "velvet";
  EXPECT_THAT([&] { load(); }, ThrowsMessage<Error>(HasSubstr("velvet")));
  // No failed load may leave a part of the skeleton behind.
  EXPECT_EQ(table->count(), 0);
}

}  // namespace
}  // namespace fennel
