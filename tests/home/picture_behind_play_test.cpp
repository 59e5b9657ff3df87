#include "engine/render/bitmap.h"
#include "support/playtest.h"

namespace fennel {
namespace {

// The picture's glow may pass under Play and the tiles; what is drawn more solidly than this must not.
constexpr int solid = 180;

TEST(Home, NoSolidPartOfThePictureBehindPlayIsHiddenByPlayTheTilesOrTheScreenEdge) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels});
    game.wait(1s);  // Play at the top of its breath.
    const Rect picture = game.find("screen-1.png").bounds;
    const Rect play = game.find("btn-play.png").bounds;
    std::vector<Rect> covers{play};
    for (const Sight& tile : game.all("eggs-minigames.png")) covers.push_back(tile.bounds);
    const Rect screen = game.app().screen.bounds();

    const std::optional<Bitmap> drawing =
        Bitmap::decode(game.engine().media.path("Assets/Images/UI/screen-1.png"), screen.height());
    ASSERT_TRUE(drawing);
    const Vec2 pitch = picture.size() / Vec2{double(drawing->width), double(drawing->height)};
    int hidden = 0, shown = 0;
    for (int y = 0; y < drawing->height; ++y) {
      for (int x = 0; x < drawing->width; ++x) {
        if (drawing->at(x, y).a < solid) continue;
        const Vec2 at = Vec2{picture.xMin, picture.yMin} + (Vec2{x + 0.5, y + 0.5}) * pitch;
        const bool covered =
            !screen.contains(at) || std::ranges::any_of(covers, [&](const Rect& r) { return r.contains(at); });
        ++(covered ? hidden : shown);
      }
    }
    EXPECT_EQ(hidden, 0);
    EXPECT_GT(shown, drawing->width * drawing->height / 10);  // And there is something to see.
  }
}

// The box of the red strokes of the game's name in the backdrop's top left, the first letter's, grown by its white rim.
Rect nameInitialIn(Playtest& game) {
  const Rect backdrop = game.find("home-bg.jpg").bounds;
  const std::optional<Bitmap> drawing = Bitmap::decode(game.engine().media.path("Assets/Images/UI/home-bg.jpg"), 1024);
  EXPECT_TRUE(drawing);
  const Vec2 pitch = backdrop.size() / Vec2{double(drawing->width), double(drawing->height)};
  std::vector<Vec2> red;
  for (int y = 0; y < drawing->height * 0.16; ++y) {
    for (int x = 0; x < drawing->width * 0.4; ++x) {
      const Bitmap::Pixel p = drawing->at(x, y);
      if (p.r > 220 && p.g < 120 && p.b < 130)
        red.push_back(Vec2{backdrop.xMin, backdrop.yMin} + Vec2{x + 0.5, y + 0.5} * pitch);
    }
  }
  EXPECT_FALSE(red.empty());
  return Rect::around(red).grown(6.2 * backdrop.width() / 768);
}

TEST(Home, TheRabbitBehindPlayKeepsClearOfTheGamesName) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels});
    const Rect initial = nameInitialIn(game);

    const Rect picture = game.find("screen-1.png").bounds;
    const std::optional<Bitmap> drawing =
        Bitmap::decode(game.engine().media.path("Assets/Images/UI/screen-1.png"), game.app().screen.bounds().height());
    ASSERT_TRUE(drawing);
    const Vec2 pitch = picture.size() / Vec2{double(drawing->width), double(drawing->height)};
    int over = 0;
    for (int y = 0; y < drawing->height; ++y) {
      for (int x = 0; x < drawing->width; ++x) {
        over += drawing->at(x, y).a >= solid &&
                initial.contains(Vec2{picture.xMin, picture.yMin} + (Vec2{x + 0.5, y + 0.5}) * pitch);
      }
    }
    EXPECT_EQ(over, 0);
  }
}

}  // namespace
}  // namespace fennel
