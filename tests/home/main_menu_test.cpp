/*
 * Plays the home scene through Playtest, which taps, drags and waits, and looks pictures up by
 * file name. The Home tests start on the menu itself; those on the Gate fixture start with the
 * parental panel just rising. The waits carry meaning: Play's size depends on the moment, 600 ms
 * falls within the panel's rise, and 1200 ms lies past it. Outcomes are read from what is on
 * screen and from the logged events and sounds, which add up over a game until they are cleared.
 */
#include "support/gate_player.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(Home, EverythingIsPaintedOnTheScreenAndClearOfItsNeighboursEvenAtTheTopOfPlaysPulse) {
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels});
    game.wait(1s);
    // Play is at its widest here, 128.7, so the checks for overlap below meet the worst moment of
    // its pulse.
    ASSERT_NEAR(game.find("btn-play.png").bounds.width(), 117 * 1.1, 0.01);
    EXPECT_TRUE(game.paintsWholeScreen());
    std::vector<Sight> buttons = game.all("eggs-minigames.png");
    for (const Sight& button : game.allFrom("/btn-")) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 10u);
    // Every button's picture has a clear margin.
    for (Sight& button : buttons) button.bounds = button.bounds.grown(-2);
    for (const Sight& button : buttons) {
      EXPECT_TRUE(game.app().screen.bounds().encloses(button.bounds)) << button.file;
      // The count takes in the button itself, so 1 means that no neighbour meets it.
      EXPECT_EQ(std::ranges::count_if(buttons, [&](const Sight& other) { return other.bounds.meets(button.bounds); }),
                1)
          << button.file << button.frame;
    }

    game.tapOn("btn-info.png");
    game.wait(1200ms);
    const Rect panel = game.find("parental-panel.png").bounds;
    // The close button may stick out of the panel, so the box round both has to fit on the screen.
    EXPECT_TRUE(game.app().screen.bounds().encloses(panel.joined(game.find("close.png").bounds)));
    for (const Sight& key : game.all("parental-number.png")) EXPECT_TRUE(panel.encloses(key.bounds));
  }
}

TEST(Home, PlayPulsesAndActsOnlyWhenAFingerIsLiftedOnIt) {
  Playtest game;
  // The pulse is sampled 1, 2 and 3 s after the start: widths of 128.7, 105.3 and 128.7.
  for (const double scale : {1.1, 0.9, 1.1}) {
    game.wait(1s);
    EXPECT_NEAR(game.find("btn-play.png").bounds.width(), 117 * scale, 0.01);
  }
  // The finger goes down on Play but is lifted far from it, which must not count as a tap.
  game.drag(game.centreOf("btn-play.png"), {10, 10});
  EXPECT_EQ(game.heard("click.mp3"), 0);
  game.tapOn("btn-play.png");
  EXPECT_EQ(game.heard("click.mp3"), 1);
}

TEST(Home, EachTileClicksIsLoggedAndEntersItsGame) {
  Playtest game;
  int tile = 0;
  for (const char* scene :
       {"Scenes.GamePipe", "Scenes.EggCatch", "Scenes.BirdGame", "Scenes.EggRoll", "Scenes.EggBasket", "game"}) {
    // Without this, the click and the analytics event of the tile before would be counted again,
    // and both checks below expect exactly one.
    game.events.clear();
    game.tapOn("game-" + std::to_string(++tile));
    EXPECT_EQ(game.heard("click.mp3"), 1);
    const std::map<std::string, std::string> params{{"content_type", "gameplay_action"}, {"item_id", scene}};
    EXPECT_THAT(game.logged<event::Analytics>(), ElementsAre(Field(&event::Analytics::params, params)));
    ASSERT_TRUE(game.waitForScene(scene));
    game.back();
    ASSERT_TRUE(game.waitForScene("mainMenu"));
  }
}

TEST(Home, TheMusicSwitchSilencesTheRealMixAndIsRememberedAcrossRestarts) {
  const ScratchFolder data;
  // Tells whether the mix is audible. The first recording is thrown away, so that the click of a
  // tap or the tail of music just switched off is not taken for music; only the 2 s after it are
  // measured.
  const auto sounding = [](Playtest& game) {
    game.wait(1s);
    game.engine().audio.takeRecording();
    game.wait(2s);
    return std::ranges::max(game.engine().audio.takeRecording()) > 0.005;
  };
  // Each pass is a restart on the same data folder. The first finds no saved choice and has music;
  // its tap switches it off, so the second starts silent, and the tap there lets the third start
  // with music again.
  for (const bool onAtStart : {true, false, true}) {
    Playtest game({.dataFolder = data.root(), .sound = Audio::Output::recording});
    EXPECT_EQ(sounding(game), onAtStart);
    game.tapOn(onAtStart ? "btn-music.png" : "btn-music-off.png");
    EXPECT_EQ(sounding(game), !onAtStart);
    // The button shows the state after the tap, the opposite of the one at the start.
    EXPECT_EQ(game.sees("btn-music-off.png"), onAtStart);
    EXPECT_NE(game.sees("btn-music.png"), onAtStart);
  }
}

struct Gate : testing::Test {
  // There is no wait after the tap, so a test that needs the panel at rest must wait for it.
  Gate() { game.tapOn("btn-rate.png"); }

  Playtest game;
};

TEST_F(Gate, TheRightKeyOpensTheStorePageEvenWhileThePanelIsRising) {
  game.wait(600ms);
  // The keys are found by their digit, so the sum asked for is also the name of the right key.
  game.tapOn(std::to_string(sumAskedBy(game)));
  EXPECT_FALSE(game.sees("parental-panel.png"));
  EXPECT_THAT(game.logged<event::Link>(),
              ElementsAre(Field(&event::Link::url, "https://example.org/store/fennelcups")));
  const std::map<std::string, std::string> params{{"content_type", "footer_menu_selection"}, {"item_id", "rate-app"}};
  EXPECT_THAT(game.logged<event::Analytics>(), ElementsAre(Field(&event::Analytics::params, params)));
  // Nothing has cleared the events, so this covers the tap on btn-rate.png as well as the one on
  // the key.
  EXPECT_EQ(game.heard("click.mp3"), 0);
}

TEST_F(Gate, AWrongKeyShakesThePanelBlocksASecondAndAsksAgain) {
  game.wait(1200ms);
  const Vec2 rest = game.centreOf("parental-panel.png");
  std::set<int> sums;
  // Many rounds are needed for the sums to show their whole range, as a round adds just one to the
  // set.
  for (int i = 0; i < 40; ++i) {
    // 1 is wrong for any of the sums from 5 to 9 that are expected below.
    game.tapOn("1");
    game.wait(230ms);
    EXPECT_NEAR(game.centreOf("parental-panel.png").x, rest.x - 10, 0.1);
    // During the shake neither the right key nor the close button may act: the one would log a
    // link, the other would take away the panel that is looked for next.
    game.tapOn(std::to_string(sumAskedBy(game)));
    game.tapOn("close.png");
    game.wait(700ms);
    EXPECT_THAT(game.centreOf("parental-panel.png"), IsAt(rest));
    sums.insert(sumAskedBy(game));
  }
  EXPECT_THAT(sums, ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(game.logged<event::Link>(), IsEmpty());
}

TEST_F(Gate, OnlyItsCloseButtonClosesItAndNothingReachesTheSceneBeneath) {
  // The first tap comes while the panel is still rising, the second when it is at rest. Had either
  // reached the music switch, its picture would have become btn-music-off.png.
  for (const Time pause : {0ms, 1200ms}) {
    game.wait(pause);
    game.tapOn("btn-music.png");
    EXPECT_TRUE(game.sees("btn-music.png"));
  }
  game.tapOn("close.png");
  EXPECT_FALSE(game.sees("parental-panel.png"));
  EXPECT_THAT(game.logged<event::Link>(), IsEmpty());
}

// A key answers the release of a finger over it, and looks like the others again once its own touch is over, wherever
// the finger is then: lifted beside the panel, over another key, or cancelled as the game is put away.
TEST_F(Gate, AKeyLooksPressedUntilItsTouchIsOverWhereverTheFingerIs) {
  // Counts the keys whose fill is not the white of an untouched one.
  const auto keysPressed = [&] {
    return std::ranges::count_if(game.all("parental-number.png"),
                                 [](const Sight& key) { return key.node->fill != white; });
  };
  const struct {
    const char* how;
    Vec2 lift;  // From the key's centre.
    bool cancelled;
  } ends[] = {
      {"lifted beside the panel", {0, 400}, false},   {"lifted over another key", {0, 120}, false},
      {"lifted on the key", {0, 0}, false},           {"cancelled on the key", {0, 0}, true},
      {"cancelled beside the panel", {0, 400}, true},
  };
  // The key is 1 in every row, never the right answer, so the row that lifts on it shakes the
  // panel instead of closing it, and the later rows still have their keys.
  for (const auto& [how, lift, cancelled] : ends) {
    SCOPED_TRACE(how);
    game.wait(1200ms);  // Past the entrance, or the shake and the block of a wrong answer.
    const Vec2 key = game.centreOf("1");
    game.down(key);
    game.move(key + lift);
    EXPECT_EQ(keysPressed(), 1);
    if (cancelled) {
      // Going to rest and back cancels the touch while the finger is still down. The lift that
      // follows then belongs to a touch already over and must not press the key again.
      game.engine().setResting(true);
      game.engine().setResting(false);
      game.frame();
    }
    game.up(key + lift);
    EXPECT_EQ(keysPressed(), 0);
  }
  EXPECT_TRUE(game.sees("parental-panel.png"));
}

TEST_F(Gate, TheBackKeyQuitsAsIfItWereNotThere) {
  game.back();
  EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace fennel
