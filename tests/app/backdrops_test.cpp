#include <fmt/core.h>

#include <cmath>

#include "support/playtest.h"
#include "toolkit/background.h"

namespace fennel {
namespace {

// How many pixels of its file a picture draws for each pixel of its base size.
double finenessOf(Playtest& game, std::string_view file) {
  const auto picture = game.engine().display.pictures.load(file);
  const Vec2 size = picture->size();
  return std::sqrt(static_cast<double>(picture->bytes()) / 4 / (size.x * size.y));
}

// A backdrop stretched over a large screen from its base file alone is blurred at every edge it draws.
TEST(Backdrops, AreDrawnFromTheirTwinsOnLargeScreens) {
  const struct {
    std::string_view scene;  // None for the spare landscape backdrop, which no scene shows.
    std::string_view file;
  } cases[] = {
      {"Scenes.EggRoll", "Assets/Images/Games/EggRoll/background.jpg"},
      {"Scenes.BirdGame", "Assets/Images/Games/BirdGame/Background.jpg"},
      {"slider", "Assets/Images/UI/gallery.jpg"},
      {"scene-info", "common/Images/scene-info/main-bg.png"},
      {"", "Assets/Interface/bg.png"},
  };
  for (const Vec2 pixels : {tallPhone, largeTablet}) {
    for (const auto& [scene, file] : cases) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", file, pixels.x, pixels.y));
      Playtest game({.pixels = pixels, .scene = std::string(scene)});
      if (scene.empty()) {
        game.app().stage().add<LandscapeBackground>();
      } else {
        ASSERT_TRUE(game.waitForScene(scene));
      }
      game.frame();
      ASSERT_TRUE(game.sees(file));
      EXPECT_EQ(finenessOf(game, file), 2);
    }
  }
}

}  // namespace
}  // namespace fennel
