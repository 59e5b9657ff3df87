/*
 * Shows the end panel over the home scene and checks its stars, sounds, touches and both editions.
 * ShownPanel sets the stage: it lets the home scene settle, adds the panel, collects the buttons
 * it reports and notes the time just before showing it. The tests measure sounds from that time,
 * and use the home scene's own buttons to prove that touches do not pass through the panel.
 */
#include "minigames/panel_game_over.h"

#include "support/playtest.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Section = PanelGameOver::Section;

// A panel shown over the home scene.
struct ShownPanel {
  explicit ShownPanel(int stars, PanelGameOver::Edition edition = {}, Vec2 pixels = phone) : game({.pixels = pixels}) {
    game.wait(1s);
    const auto panel = game.app().stage().add<PanelGameOver>(game.app(), stars, edition);
    // The listener keeps a pointer to this struct, which therefore must not be copied or moved
    // while the panel can still report.
    panel->listen(panel->onButtonSelected, [this](Section section) { selected.push_back(section); });
    start = game.now();
    panel->show();
  }

  std::vector<Sight> starsOnBoard() {
    std::vector<Sight> stars = game.all("star");
    // The search for "star" can match other pictures as well, so just those from the lit stars'
    // file are kept.
    std::erase_if(stars, [](const Sight& star) { return !star.file.ends_with("EggGame.png"); });
    return stars;
  }

  Playtest game;
  Time start;
  std::vector<Section> selected;
};

TEST(EndPanel, LightsItsStarsInTurnInThePaintedSockets) {
  const std::vector<double> times{1200, 1400, 1600};
  // Measured on a board of 308 by 296 and turned into shares of it below, to suit any screen: the
  // middle socket, at 154, lies at 154 / 308 = 0.5 of the width.
  constexpr Vec2 sockets[] = {{79, 93}, {154, 84}, {230, 93}};
  for (const auto& [stars, pixels] : {std::pair{1, phone}, {2, tallPhone}, {3, phone}, {3, tablet}}) {
    ShownPanel shown(stars, {}, pixels);
    shown.game.wait(3s);
    EXPECT_THAT(shown.game.timesHeard("endPanel.mp3", shown.start), ElementsAre(0));
    EXPECT_EQ(shown.game.timesHeard("star.mp3", shown.start), std::vector(times.begin(), times.begin() + stars));

    const Rect board = shown.game.find("end-panel").bounds;
    const std::vector<Sight> lit = shown.starsOnBoard();
    ASSERT_EQ(std::ssize(lit), stars);
    for (int i = 0; i < stars; ++i) {
      EXPECT_THAT(lit[i].bounds.centre(), IsAt(board.point(sockets[i] / Vec2{308, 296}), 6));
    }
  }
}

TEST(EndPanel, TakesNoTouchButThoseOnItsButtonsAfterThreeSeconds) {
  ShownPanel shown(1);
  Playtest& game = shown.game;
  game.tapOn("btn-play.png");
  game.wait(2800ms);
  EXPECT_FALSE(game.sees("btn-home"));
  // The home button's place, tapped before the button can be seen. The same tap counts 200 ms
  // later, once 3 s have passed.
  game.tap(game.find("end-panel").bounds.point({0.37, 0.68}));
  EXPECT_THAT(shown.selected, IsEmpty());

  game.wait(200ms);
  game.tap(game.find("end-panel").bounds.point({0.37, 0.68}));
  game.tapOn("btn-replay");
  game.tapOn("btn-replay");
  game.tapOn("game-6");
  EXPECT_THAT(shown.selected, ElementsAre(Section::Home, Section::Replay, Section::Replay));
  EXPECT_EQ(game.scene(), "mainMenu");
}

TEST(EndPanel, TheOlderEditionSlidesItsButtonsIn) {
  ShownPanel shown(2, PanelGameOver::Edition::older);
  Playtest& game = shown.game;
  game.wait(2s);
  // The first button is heard arriving at 2200 ms, so at 2 s none is there yet.
  EXPECT_FALSE(game.sees("big-btn-home.png"));
  game.wait(1s);
  EXPECT_THAT(game.timesHeard("button-appearing.mp3", shown.start), ElementsAre(2200, 2400));
  EXPECT_THAT(game.console, testing::Contains("endPanel music "));
  EXPECT_EQ(game.all("star-full.png").size(), 2U);

  const Rect board = game.find("pannel2.png").bounds;
  EXPECT_TRUE(game.app().screen.bounds().encloses(board));
  for (const char* button : {"big-btn-home.png", "big-btn-replay.png"}) {
    EXPECT_TRUE(board.encloses(game.find(button).bounds));
    game.tapOn(button);
  }
  EXPECT_THAT(shown.selected, ElementsAre(Section::Home, Section::Replay));
}

}  // namespace
}  // namespace fennel
