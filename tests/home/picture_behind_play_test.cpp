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

// The first letter of the game's name, in the backdrop's top left: the box of its red strokes, grown by the white rim
// round them, as thick as it is below the letter's foot, down to the sky.
Rect nameInitialIn(Playtest& game) {
  const Rect backdrop = game.find("home-bg.jpg").bounds;
  const std::optional<Bitmap> drawing = Bitmap::decode(game.engine().media.path("Assets/Images/UI/home-bg.jpg"), 1024);
  EXPECT_TRUE(drawing);
  std::vector<Vec2> red;
  Vec2 foot;
  for (int y = 0; y < drawing->height * 0.16; ++y) {
    for (int x = 0; x < drawing->width * 0.4; ++x) {
      const Bitmap::Pixel p = drawing->at(x, y);
      if (p.r > 220 && p.g < 120 && p.b < 130) red.push_back(foot = Vec2{x + 0.5, y + 0.5});
    }
  }
  EXPECT_FALSE(red.empty());
  const auto sky = [&](Vec2 at) {
    const Bitmap::Pixel p = drawing->at(int(at.x), int(at.y));
    return p.b > p.r + 20;
  };
  int rim = 0;
  while (!sky(foot + Vec2{0, rim + 1.0})) ++rim;
  EXPECT_GT(rim, 4);
  const Rect box = Rect::around(red).grown(rim + 0.5);
  const double pitch = backdrop.width() / drawing->width;
  return Rect::at(Vec2{backdrop.xMin, backdrop.yMin} + box.point(Anchor::topLeft) * pitch, box.size() * pitch);
}

TEST(Home, TheRabbitBehindPlayKeepsItsPlaceAndShrinksJustEnoughForItsEarsToClearTheGamesName) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels});
    const Rect initial = nameInitialIn(game);
    const Screen& screen = game.app().screen;
    const Rect picture = game.find("screen-1.png").bounds;
    EXPECT_THAT(picture.centre(), IsAt({screen.width * 0.36, screen.height * 0.35}));
    const double scale = picture.width() / 263;
    EXPECT_NEAR(picture.height(), 311 * scale, 0.01);
    // Only a square screen is so low that the ears would reach the name.
    EXPECT_EQ(scale < 1, pixels.x == pixels.y) << scale;

    const std::optional<Bitmap> drawing =
        Bitmap::decode(game.engine().media.path("Assets/Images/UI/screen-1.png"), screen.height);
    ASSERT_TRUE(drawing);
    const Vec2 pitch = picture.size() / Vec2{double(drawing->width), double(drawing->height)};
    // The solid pixels over the letter, were the picture drawn that much larger about its centre.
    const auto over = [&](double larger) {
      int count = 0;
      for (int y = 0; y < drawing->height; ++y) {
        for (int x = 0; x < drawing->width; ++x) {
          const Vec2 at = Vec2{picture.xMin, picture.yMin} + Vec2{x + 0.5, y + 0.5} * pitch;
          count +=
              drawing->at(x, y).a >= solid && initial.contains(picture.centre() + (at - picture.centre()) * larger);
        }
      }
      return count;
    };
    EXPECT_EQ(over(1), 0);
    if (scale < 1) {
      EXPECT_GT(over(1.03), 0) << "smaller than the letter asks";
    }
  }
}

}  // namespace
}  // namespace fennel
