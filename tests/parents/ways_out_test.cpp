/*
 * Compares the look of the back and home buttons by reading pixels from screenshots. Four buttons
 * are found in their scenes and two on the game-over panel, which is put on the main menu's stage
 * in both editions. Two samples of each button are collected first; then the rims are held against
 * white and the glazes against that of the first button.
 */
#include "minigames/panel_game_over.h"
#include "support/playtest.h"

namespace fennel {
namespace {

struct Look {
  Bitmap::Pixel rim, glaze;
};

// The white rim at the top of a round button, and its glaze between the rim and the symbol.
Look lookOf(Playtest& game, std::string_view button) {
  // The points are fractions of the button's box, 0.5 across and 0.04 or 0.2 down, so buttons of
  // different sizes are sampled at the same relative spot.
  const Rect bounds = game.find(button).bounds;
  const Bitmap shot = game.engine().screenshot();
  return {game.pixelAt(shot, bounds.point({0.5, 0.04})), game.pixelAt(shot, bounds.point({0.5, 0.2}))};
}

bool near(Bitmap::Pixel a, Bitmap::Pixel b, int shades) {
  // The channel that differs most decides, and alpha is left out. With 12 shades, 243 still passes
  // for 255 and 242 does not.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= shades;
}

TEST(WaysOut, EveryBackAndHomeButtonIsTheSameWhiteRimmedBlueDisc) {
  Playtest game;
  std::vector<std::pair<std::string, Look>> looks;
  for (const auto& [scene, button] : {std::pair{"common.scene-parents", "btnback.png"},
                                      {"common.scene-more-apps", "btn-back.png"},
                                      {"scene-info", "button-home.png"},
                                      {"Scenes.EggCatch", "btn-home.png"}}) {
    game.app().gotoScene(scene);
    ASSERT_TRUE(game.waitForScene(scene));
    game.wait(1s);
    looks.emplace_back(button, lookOf(game, button));
  }
  for (const auto& [edition, button] :
       {std::pair{PanelGameOver::Edition::current, "btn-home"}, {PanelGameOver::Edition::older, "big-btn-home.png"}}) {
    game.app().gotoScene("mainMenu");
    ASSERT_TRUE(game.waitForScene("mainMenu"));
    game.app().stage().add<PanelGameOver>(game.app(), 3, edition)->show();
    ASSERT_TRUE(game.waitToSee(button, 5s));
    game.wait(1s);
    looks.emplace_back(button, lookOf(game, button));
  }

  const Look& first = looks.front().second;
  // Settles that the first glaze is blue. The others are compared with it alone, so six equally
  // grey buttons would pass without this line.
  EXPECT_GT(first.glaze.b, first.glaze.r + 60);
  for (const auto& [button, look] : looks) {
    EXPECT_TRUE(near(look.rim, {255, 255, 255, 255}, 12)) << button << testing::PrintToString(look.rim);
    EXPECT_TRUE(near(look.glaze, first.glaze, 16)) << button << testing::PrintToString(look.glaze);
  }
}

}  // namespace
}  // namespace fennel
