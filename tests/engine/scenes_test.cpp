/*
 * Moves between scenes that write their own life into the rig's log, and compares the log with the
 * order of events expected. The fixture defines three coloured scenes and enters A, so a test
 * starts there with an empty log. Tests ask for changes, let time pass with run() and take the new
 * lines with happened(). Touches go in through the engine's input, and effects are judged by a
 * screenshot.
 */
#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Covers the screen in one colour, and logs all that happens to it.
class Logging : public Scene {
 public:
  Logging(const SceneEntry& entry, Rig& rig, Color color) : Scene(entry), rig_(rig) {
    // The count belongs to the module and not to this object, so a scene rebuilt on kept state
    // says "create 2", and one whose state was discarded says "create 1" again.
    say("create " + std::to_string(++moduleState<int>()));
    onRelease(addRect({300, 300}, color, {.at = {50, 50}}), [this] { say("touched"); });
  }

  void show(Phase phase) override { say(phase == Phase::will ? "will show" : "did show"); }
  void hide(Phase phase) override { say(phase == Phase::will ? "will hide" : "did hide"); }
  void destroy() override { say("destroy"); }

 private:
  void say(const std::string& what) { rig_.log.push_back(name + " " + what); }

  Rig& rig_;
};

struct Scenes : testing::Test, Rig {
  Scenes() {
    for (const auto& [name, color] : {std::pair{"A", Color{1, 0, 0}}, {"B", {0, 0, 1}}, {"C", {0, 1, 0}}}) {
      // The factory is still called after the loop's list is gone, so it holds its own copy of the
      // colour.
      scenes.define(name, [this, fill = color](const SceneEntry& entry) -> Ref<Scene> {
        return *new Logging(entry, *this, fill);
      });
    }
    scenes.recycleOnSceneChange = true;
    scenes.gotoScene("A");
    log.clear();
  }

  // Empties the log as it returns it, so the next check sees just what came later.
  std::vector<std::string> happened() { return std::exchange(log, {}); }

  SceneManager& scenes = engine.scenes;
};

TEST_F(Scenes, EventsComeInOrderAroundAnEffectThatDropsInputAndOutlastsEveryTween) {
  stage.listen(engine.input.keyPressed, [&](const Key&) { return log.emplace_back("key"), true; });
  scenes.gotoScene("B", {Effect::fade, 400ms});
  EXPECT_THAT(happened(), ElementsAre("A will hide", "B create 1", "B will show"));

  engine.scheduler.cancelAllTweens();
  run(383ms);
  tap({50, 50});
  engine.input.key({});
  EXPECT_THAT(happened(), IsEmpty());

  // 383 and 16 make only 399 ms, yet the 400 ms effect ends here, because run() goes on in whole
  // engine steps until the time asked for is reached.
  run(16ms);
  tap({50, 50});
  EXPECT_THAT(happened(), ElementsAre("A did hide", "B did show", "A destroy", "B touched"));
  EXPECT_EQ(scenes.previousName(), "A");
}

TEST_F(Scenes, OfTheChangesAskedForDuringAnotherTheLastKnownOneFollowsIt) {
  scenes.gotoScene("B", {Effect::slideLeft});
  log.clear();
  // B is still sliding in, so these requests wait. C takes the place of A, which is therefore not
  // created again, and the unknown name is reported without displacing C.
  for (const char* name : {"A", "C", "nowhere"}) scenes.gotoScene(name);
  run(400ms);
  EXPECT_THAT(happened(), ElementsAre("A did hide", "B did show", "A destroy", "B will hide", "C create 1",
                                      "C will show", "B did hide", "C did show", "B destroy"));
  EXPECT_THAT(console, ElementsAre("there is no scene named \"nowhere\""));
}

TEST_F(Scenes, RecyclingKeepsAModulesStateAndRemovalDiscardsIt) {
  // Enters A, learns from the log whether that built it, and leaves for B. Lines from the move to
  // B stay in the log for the next call, whose prefix test passes over them.
  const auto creationOfA = [&] {
    scenes.gotoScene("A");
    const std::vector<std::string> lines = happened();
    const auto found =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("A create"); });
    scenes.gotoScene("B");
    return found == lines.end() ? "kept" : *found;
  };
  // A is already on the screen here, and going to it again still builds it a second time.
  EXPECT_EQ(creationOfA(), "A create 2");
  scenes.removeScene("A");
  EXPECT_EQ(creationOfA(), "A create 1");
  scenes.recycleOnSceneChange = false;
  // A was recycled when the last call left it, with the flag still set, so this visit builds it
  // once more. Leaving it now keeps it, as the next call sees.
  EXPECT_EQ(creationOfA(), "A create 2");
  EXPECT_EQ(creationOfA(), "kept");
  scenes.removeHidden(SceneManager::Removal::recycleOnly);
  EXPECT_EQ(creationOfA(), "A create 3");
  scenes.removeHidden();
  EXPECT_EQ(creationOfA(), "A create 1");
}

TEST_F(Scenes, AnOverlayTakesEveryTouchFromTheSceneBeneath) {
  scenes.define("small", [](const SceneEntry& entry) -> Ref<Scene> { return *new Scene(entry); });
  scenes.showOverlay("small");
  // This overlay has nothing in it, so the touch is stopped by the overlay itself and not by an
  // object on it.
  tap({50, 50});
  EXPECT_THAT(happened(), IsEmpty());
  scenes.hideOverlay();
  tap({50, 50});
  EXPECT_THAT(happened(), ElementsAre("A touched"));
}

// A touch that is cancelled as its scene leaves makes no sound there, where one cancelled as an overlay comes does.
TEST_F(Scenes, ATouchCancelledByTheSceneLeavingIsAnsweredInSilence) {
  writeTone("swish.wav", 440, 300ms);
  scenes.define("small", [](const SceneEntry& entry) -> Ref<Scene> { return *new Scene(entry); });
  const struct {
    const char* how;
    std::function<void()> cancel;
    bool heard;
  } changes[] = {
      {"an overlay comes", [&] { scenes.showOverlay("small"); }, true},
      {"the scene changes", [&] { scenes.gotoScene("B", {Effect::slideRight}); }, false},
  };
  for (const auto& [how, cancel, heard] : changes) {
    SCOPED_TRACE(how);
    scenes.gotoScene("A");
    run(500ms);
    const Ref<Scene> scene = scenes.currentScene();
    const auto area = scene->addRect({100, 100}, white, {.anchor = Anchor::topLeft});
    scene->onTouch(area, [&](const Touch& touch) {
      if (touch.cancelled()) engine.audio.play(8, engine.audio.loadSound("swish.wav"));
      return true;
    });
    engine.input.touch(0, Touch::Phase::began, {50, 50});
    engine.input.touch(0, Touch::Phase::moved, {20, 50});
    cancel();
    EXPECT_EQ(engine.audio.status(8).file, heard ? "swish.wav" : "");
    engine.audio.stop(8);
    scenes.hideOverlay();
  }
}

TEST_F(Scenes, EffectsShowTheRightSceneInTheRightPlaceHalfWay) {
  using Pixel = Bitmap::Pixel;
  constexpr Pixel old{255, 0, 0, 255}, fresh{0, 0, 255, 255}, paper{255, 255, 255, 255}, both{127, 0, 128, 255};
  const struct {
    Effect effect;
    Pixel topLeft, bottomRight;
  } cases[] = {{Effect::slideLeft, old, fresh}, {Effect::slideRight, fresh, old}, {Effect::slideUp, old, fresh},
               {Effect::slideDown, fresh, old}, {Effect::fade, paper, paper},     {Effect::crossFade, both, both}};
  engine.display.background = white;
  for (const auto& [effect, topLeft, bottomRight] : cases) {
    scenes.gotoScene("B", {effect});
    run(200ms);
    const Bitmap shot = engine.screenshot();
    // One point in each half: midway through a slide to the left, x = 25 still shows the old red
    // and x = 75 already the new blue, though both squares are larger than the screen.
    for (const auto& [seen, expected] : {std::pair{shot.at(25, 25), topLeft}, {shot.at(75, 75), bottomRight}}) {
      EXPECT_NEAR(seen.r, expected.r, 2);
      EXPECT_NEAR(seen.b, expected.b, 2);
    }
    run(200ms);
    scenes.gotoScene("A");
  }
}

}  // namespace
}  // namespace fennel
