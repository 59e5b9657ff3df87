/*
 * Sends made-up touches into the engine and checks which listeners hear them, and in what order.
 * The listeners append to the shared log, and the tests compare it with a whole expected sequence,
 * so a surplus call shows up as well as a missing one. Some tests send complete taps through the
 * fixture's helpers; others send single phases, where the finger's number ties a press to its
 * moves and its end.
 */
#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

struct Touches : testing::Test, Rig {
  // Only the end of a touch is logged, so a tap leaves one entry for each listener that it
  // reaches.
  void hear(const Ref<Node>& node, const std::string& label, bool handles = false) {
    node->onTouch([=, this](const Touch& touch) {
      if (touch.ended()) log.push_back(label);
      return handles;
    });
  }

  std::vector<std::string> logOfTap(Vec2 at) {
    tap(at);
    return std::exchange(log, {});
  }

  Ref<Shape> square(Group& parent) { return parent.addRect({40, 40}, white, {.at = {50, 50}}); }
};

TEST_F(Touches, TravelFrontToBackThroughAncestorsUntilHandled) {
  const auto back = square(stage);
  const auto group = stage.addGroup();
  const auto lower = square(*group), upper = square(*group);
  for (const auto& [node, label] :
       {std::pair<Ref<Node>, const char*>{back, "back"}, {group, "group"}, {lower, "lower"}, {upper, "upper"}}) {
    hear(node, label);
  }
  stage.listen(engine.input.screenTouched, [&](const Touch& touch) {
    if (touch.ended()) log.emplace_back("screen");
    return false;
  });
  EXPECT_THAT(logOfTap({50, 50}), ElementsAre("upper", "group", "lower", "back", "screen"));
  EXPECT_THAT(logOfTap({5, 5}), ElementsAre("screen"));
  // Listeners of one node run in the order they were added, so the group's first one still hears
  // the tap before this one takes it; lower, back and the screen get nothing.
  hear(group, "taken", true);
  EXPECT_THAT(logOfTap({50, 50}), ElementsAre("upper", "group", "taken"));
}

TEST_F(Touches, ReachOnlyWhatCanBeSeenUnlessItIsHitTestable) {
  // hitTestable lifts the demand for visibility and alpha on the node itself, and for alpha on its
  // parent. An invisible parent still hides it, and at scale 0 there is no area to hit.
  const struct {
    bool hitTestable;
    Place own, parents;
    bool hit;
  } cases[] = {
      {false, {.visible = false}, {}, false},   {false, {.alpha = 0}, {}, false},
      {false, {}, {.alpha = 0}, false},         {true, {.visible = false}, {}, true},
      {true, {.alpha = 0}, {.alpha = 0}, true}, {true, {}, {.visible = false}, false},
      {true, {.scale = 0}, {}, false},          {false, {.alpha = 0.01}, {}, true},
  };
  for (const auto& [hitTestable, own, parents, hit] : cases) {
    // The group must go at the end of each pass: a node left over from the fourth or fifth row
    // would log a hit in the sixth, which expects none.
    const Scoped<Group> group(stage.addGroup(parents));
    const auto node = group->addRect({40, 40}, white, own);
    node->hitTestable = hitTestable;
    hear(node, "hit");
    EXPECT_EQ(logOfTap({0, 0}).size(), hit ? 1u : 0u);
  }

  // The container spans -10 to 10 around the origin, so x = 15 lies outside it although the
  // rectangle inside reaches to 50.
  const auto window = stage.add<Container>(Vec2{20, 20});
  hear(window->addRect({100, 100}, white), "inside");
  EXPECT_THAT(logOfTap({5, 5}), ElementsAre("inside"));
  EXPECT_THAT(logOfTap({15, 5}), IsEmpty());
}

TEST_F(Touches, ATapFollowsANearbyReleaseEvenWhenTheTouchWasHandled) {
  const auto node = square(stage);
  hear(node, "touch", true);
  node->onTap([&](const Tap&) {
    log.emplace_back("tap");
    return true;
  });
  // A release 15 units from the press makes a tap, one at 16 does not. Both lie on the square,
  // which reaches to x = 70, so the distance decides, and the five seconds in between do not
  // matter.
  for (const double drift : {15, 16}) {
    engine.input.touch(0, Phase::began, {50, 50});
    run(5s);
    engine.input.touch(0, Phase::ended, {50 + drift, 50});
  }
  EXPECT_THAT(log, ElementsAre("touch", "tap", "touch"));
}

TEST_F(Touches, EachFingerHasItsOwnFocusAndNeverArrivesTwice) {
  const auto node = square(stage);
  node->onTouch([&](const Touch& touch) {
    if (touch.began() && touch.finger == 1) engine.input.takeFocus(touch, *node);
    // The phase's value is the index into the letters, so their order must follow that of the
    // enumerators.
    log.push_back(std::to_string(touch.finger) + "bmec"[static_cast<int>(touch.phase)]);
    return true;
  });
  // The second press of finger 1 is dropped, as that finger is already down. At {5, 5}, off the
  // square, finger 1 is heard through its focus, while finger 2 has none and finger 3 never
  // pressed.
  for (const int finger : {1, 2, 1}) engine.input.touch(finger, Phase::began, {50, 50});
  for (const int finger : {1, 2, 3}) engine.input.touch(finger, Phase::moved, {5, 5});
  engine.setResting(true);
  EXPECT_THAT(log, ElementsAre("1b", "2b", "1m", "1c", "2c")) << "what heard the press hears the end, wherever it is";
}

// Once a touch is cancelled, or if it came down while input was locked, nothing hears the rest of it, even where the
// finger goes on to a node that would; the next touch of that finger is heard again.
TEST_F(Touches, ACancelledTouchIsLostToTheEnd) {
  const auto node = square(stage);
  node->onTouch([&](const Touch& touch) {
    log.push_back(std::to_string(touch.finger) + "bmec"[static_cast<int>(touch.phase)]);
    // No "2c" follows the "2b": a node that cancels the touches during its own press is not told
    // of the end.
    if (touch.began() && touch.finger == 2) engine.input.cancelTouches();
    return false;
  });
  const auto behind = stage.addRect({100, 100}, white, {.anchor = Anchor::topLeft});
  // Added last, it would lie in front of the node and hear the touches first.
  behind->toBack();
  behind->onTouch([&](const Touch& touch) {
    log.push_back("behind" + std::string(1, "bmec"[static_cast<int>(touch.phase)]));
    return false;
  });

  engine.input.touch(1, Phase::began, {5, 5});
  engine.input.cancelTouches();
  engine.input.touch(1, Phase::moved, {50, 50});
  engine.input.touch(1, Phase::ended, {50, 50});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("behindb", "behindc"));

  // A press that ends every touch goes no further.
  engine.input.touch(2, Phase::began, {50, 50});
  engine.input.touch(2, Phase::ended, {50, 50});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("2b"));

  engine.input.locked = true;
  engine.input.touch(3, Phase::began, {50, 50});
  engine.input.locked = false;
  engine.input.touch(3, Phase::moved, {50, 50});
  engine.input.touch(3, Phase::ended, {50, 50});
  EXPECT_THAT(std::exchange(log, {}), IsEmpty());

  engine.input.touch(3, Phase::began, {50, 50});
  EXPECT_THAT(log, ElementsAre("3b", "behindb"));
}

// A holder hears every phase wherever the finger goes. What heard the press hears it too while the finger is over it,
// in the order of the press, so that what lies behind, like a panel that takes every touch, never hears before the
// holder.
TEST_F(Touches, AHolderHearsItsTouchWhereverTheFingerIsBeforeWhatLiesBehindIt) {
  const auto board = stage.addRect({300, 300}, white, {.anchor = Anchor::topLeft});
  const auto pad = stage.addRect({100, 100}, white, {.anchor = Anchor::topLeft});
  const auto picture = stage.addRect({40, 40}, white, {.at = {50, 50}});
  const auto button = stage.addRect({40, 40}, white, {.at = {150, 50}});
  const auto listen = [&](const Ref<Shape>& node, const std::string& label, bool handles, bool holds) {
    node->onTouch([=, this](const Touch& touch) {
      if (holds && touch.began()) engine.input.takeFocus(touch, *node, Input::Focus::amongPressed);
      log.push_back(label + "bmec"[static_cast<int>(touch.phase)]);
      return handles;
    });
  };
  listen(board, "board", true, false);
  listen(pad, "pad", false, true);
  listen(picture, "picture", false, false);
  listen(button, "button", true, false);

  // The points lie over picture, pad and board; over button and board; over the first three again;
  // and over the board alone. The button stays silent at the second because it did not hear the
  // press.
  const std::vector<Vec2> way{{50, 50}, {150, 50}, {50, 60}, {250, 250}};
  engine.input.touch(0, Phase::began, way[0]);
  for (const Vec2 at : std::span(way).subspan(1)) engine.input.touch(0, Phase::moved, at);
  engine.input.touch(0, Phase::ended, way.back());
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("pictureb", "padb", "boardb", "padm", "boardm", "picturem", "padm",
                                                  "boardm", "padm", "boardm", "pade", "boarde"));

  // The button handles this press, so the pad never hears it and cannot take the focus.
  engine.input.touch(0, Phase::began, {150, 50});
  engine.input.touch(0, Phase::ended, {50, 50});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("buttonb", "picturee", "pade", "boarde"))
      << "a touch that nothing holds goes where the finger is";

  // Once the holder is removed, the rest of its touch still goes only to what heard the press.
  engine.input.touch(0, Phase::began, {50, 50});
  pad->remove();
  engine.input.touch(0, Phase::ended, {150, 50});
  EXPECT_THAT(log, ElementsAre("pictureb", "padb", "boardb", "boarde"));
}

}  // namespace
}  // namespace fennel
