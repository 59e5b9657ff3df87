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

// The pixels of the backdrop's pink hot-air balloon, by their centres in the backdrop's own pixels: what is not sky in
// the box round the largest patch of its pink in the upper half and the ropes and basket that hang under that patch.
std::vector<Vec2> pinkBalloonIn(const Bitmap& drawing) {
  // The envelope's pink, from its lit crown to its shaded foot; the rainbow's is yellower, the name's bluer.
  const auto pink = [](Bitmap::Pixel p) {
    return p.r > 215 && p.g > 110 && p.g < 210 && p.b - p.g > 12 && p.b - p.g < 48 && p.r - p.b > 25;
  };
  // A patch holds pink pixels as far apart as this, which bridges the pale stripes of the balloon's envelope.
  constexpr int reach = 6;
  const int width = drawing.width, sky = drawing.height / 2;
  std::vector<bool> seen(std::size_t(width) * sky);
  std::vector<Vec2> envelope;
  for (int y = 0; y < sky; ++y) {
    for (int x = 0; x < width; ++x) {
      if (seen[y * width + x] || !pink(drawing.at(x, y))) continue;
      std::vector<Vec2> patch;
      std::vector<std::pair<int, int>> next{{x, y}};
      seen[y * width + x] = true;
      while (!next.empty()) {
        const auto [px, py] = next.back();
        next.pop_back();
        patch.push_back({px + 0.5, py + 0.5});
        for (int qy = std::max(0, py - reach); qy <= std::min(sky - 1, py + reach); ++qy) {
          for (int qx = std::max(0, px - reach); qx <= std::min(width - 1, px + reach); ++qx) {
            if (seen[qy * width + qx] || !pink(drawing.at(qx, qy))) continue;
            seen[qy * width + qx] = true;
            next.emplace_back(qx, qy);
          }
        }
      }
      if (patch.size() > envelope.size()) envelope = std::move(patch);
    }
  }
  if (envelope.empty()) return {};

  const Rect dome = Rect::around(envelope);
  std::vector<Vec2> outline = envelope;
  const auto ropeOrBasket = [](Bitmap::Pixel p) { return p.r > 180 && p.r - p.b > 70 && p.g > 130 && p.g < 200; };
  for (int y = int(dome.yMax); y < std::min(drawing.height, int(dome.yMax + dome.height() / 2)); ++y) {
    for (int x = int(dome.xMin); x <= int(dome.xMax); ++x) {
      if (ropeOrBasket(drawing.at(x, y))) outline.push_back({x + 0.5, y + 0.5});
    }
  }
  // With the pixels on its edges that its shapes only partly cover.
  const Rect box = Rect::around(outline).grown(2).clipped({0, 0, width - 1.0, drawing.height - 1.0});
  std::vector<Vec2> balloon;
  for (int y = int(box.yMin); y <= int(box.yMax); ++y) {
    for (int x = int(box.xMin); x <= int(box.xMax); ++x) {
      const Bitmap::Pixel p = drawing.at(x, y);
      if (p.b <= p.r + 20) balloon.push_back({x + 0.5, y + 0.5});
    }
  }
  // A balloon and its basket, not a stray patch of pink, nor one stripe of the envelope.
  EXPECT_NEAR(box.height() / box.width(), 1.5, 0.2) << testing::PrintToString(box);
  EXPECT_GT(box.height(), drawing.height * 0.06);
  return balloon;
}

TEST(Home, NeitherThePictureBehindPlayNorPlayLiesOverTheBalloonInTheBackdrop) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels});
    game.wait(1s);  // Play at the top of its breath.
    const Rect backdrop = game.find("home-bg.jpg").bounds;
    const Sight picture = game.find("screen-1.png");
    const Rect play = game.find("btn-play.png").bounds;
    const Rect screen = game.app().screen.bounds();
    const std::optional<Bitmap> scenery =
        Bitmap::decode(game.engine().media.path("Assets/Images/UI/home-bg.jpg"), 1024);
    const std::optional<Bitmap> drawing =
        Bitmap::decode(game.engine().media.path("Assets/Images/UI/screen-1.png"), screen.height());
    ASSERT_TRUE(scenery && drawing);
    const std::vector<Vec2> balloon = pinkBalloonIn(*scenery);
    ASSERT_FALSE(balloon.empty());

    // The picture is see-through, so even its faint glow tints a balloon behind it. A pixel of it counts as drawn from
    // 2 % of full opacity on, about the least at which a tint shows on a smooth colour.
    const double drawn = 0.02 * 255 / picture.alpha;
    const double backdropPitch = backdrop.width() / scenery->width;
    const Vec2 picturePitch = picture.bounds.size() / Vec2{double(drawing->width), double(drawing->height)};
    const auto underPicture = [&](Vec2 at) {
      const Vec2 texel = (at - Vec2{picture.bounds.xMin, picture.bounds.yMin}) / picturePitch;
      if (texel.x < 0 || texel.y < 0 || texel.x >= drawing->width || texel.y >= drawing->height) return false;
      return drawing->at(int(texel.x), int(texel.y)).a >= drawn;
    };
    int covered = 0;
    for (const Vec2 pixel : balloon) {
      const Vec2 at = Vec2{backdrop.xMin, backdrop.yMin} + pixel * backdropPitch;
      covered += screen.contains(at) && (underPicture(at) || play.contains(at));
    }
    EXPECT_EQ(covered, 0) << "of " << balloon.size() << " pixels of the balloon, " << 100.0 * covered / balloon.size()
                          << " %";
  }
}

// The balloon is drawn under the game's name, and over the sun, the rainbow and the clouds: for a few pixels round it,
// there is only sky and cloud.
TEST(Home, TheBalloonInTheBackdropFloatsInOpenSkyClearOfTheGamesNameAndTheSun) {
  Playtest game;
  const std::optional<Bitmap> scenery = Bitmap::decode(game.engine().media.path("Assets/Images/UI/home-bg.jpg"), 1024);
  ASSERT_TRUE(scenery);
  const std::vector<Vec2> balloon = pinkBalloonIn(*scenery);
  ASSERT_FALSE(balloon.empty());
  const Rect box = Rect::around(balloon).grown(0.5);
  const Rect around = box.grown(8).clipped({0, 0, scenery->width - 1.0, scenery->height - 1.0});
  std::vector<Vec2> crowded;
  for (int y = int(around.yMin); y <= int(around.yMax); ++y) {
    for (int x = int(around.xMin); x <= int(around.xMax); ++x) {
      const Bitmap::Pixel p = scenery->at(x, y);
      const bool skyOrCloud = p.b > p.r + 20 || std::min({p.r, p.g, p.b}) >= 210;
      if (!box.contains({x + 0.5, y + 0.5}) && !skyOrCloud) crowded.push_back({x + 0.5, y + 0.5});
    }
  }
  EXPECT_THAT(crowded, testing::IsEmpty()) << testing::PrintToString(box);
}

}  // namespace
}  // namespace fennel
