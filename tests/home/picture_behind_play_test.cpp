#include "engine/render/bitmap.h"
#include "support/playtest.h"

namespace fennel {
namespace {

// The picture's glow may pass under Play and the tiles; what is drawn more solidly than this must not.
constexpr int solid = 180;

// The home scene's backdrop as it was drawn, 768 x 1024 pixels.
std::optional<Bitmap> backdropIn(Playtest& game) {
  return Bitmap::decode(game.engine().media.path("Assets/Images/UI/home-bg.jpg"), 1024);
}

// The colours of the backdrop's sky, of its clouds and of the ropes and basket of its balloons.
bool isSky(Bitmap::Pixel p) { return p.b > p.r + 20; }
bool isCloud(Bitmap::Pixel p) { return std::min({p.r, p.g, p.b}) >= 210; }
bool isRopeOrBasket(Bitmap::Pixel p) { return p.r > 180 && p.r - p.b > 70 && p.g > 130 && p.g < 200; }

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
  const std::optional<Bitmap> drawing = backdropIn(game);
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
  const auto sky = [&](Vec2 at) { return isSky(drawing->at(int(at.x), int(at.y))); };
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

// The patches of the pixels that pass a test in the top rows of a drawing, by their centres. A patch holds such pixels
// as far apart as `reach`.
std::vector<std::vector<Vec2>> patchesIn(const Bitmap& drawing, int rows, int reach, const auto& belongs) {
  const int width = drawing.width;
  std::vector<bool> seen(std::size_t(width) * rows);
  std::vector<std::vector<Vec2>> patches;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width; ++x) {
      if (seen[y * width + x] || !belongs(drawing.at(x, y))) continue;
      std::vector<Vec2>& patch = patches.emplace_back();
      std::vector<std::pair<int, int>> next{{x, y}};
      seen[y * width + x] = true;
      while (!next.empty()) {
        const auto [px, py] = next.back();
        next.pop_back();
        patch.push_back({px + 0.5, py + 0.5});
        for (int qy = std::max(0, py - reach); qy <= std::min(rows - 1, py + reach); ++qy) {
          for (int qx = std::max(0, px - reach); qx <= std::min(width - 1, px + reach); ++qx) {
            if (seen[qy * width + qx] || !belongs(drawing.at(qx, qy))) continue;
            seen[qy * width + qx] = true;
            next.emplace_back(qx, qy);
          }
        }
      }
    }
  }
  return patches;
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
  const int width = drawing.width;
  std::vector<Vec2> envelope;
  for (std::vector<Vec2>& patch : patchesIn(drawing, drawing.height / 2, reach, pink)) {
    if (patch.size() > envelope.size()) envelope = std::move(patch);
  }
  if (envelope.empty()) return {};

  const Rect dome = Rect::around(envelope);
  std::vector<Vec2> outline = envelope;
  for (int y = int(dome.yMax); y < std::min(drawing.height, int(dome.yMax + dome.height() / 2)); ++y) {
    for (int x = int(dome.xMin); x <= int(dome.xMax); ++x) {
      if (isRopeOrBasket(drawing.at(x, y))) outline.push_back({x + 0.5, y + 0.5});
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
    const std::optional<Bitmap> scenery = backdropIn(game);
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
  const std::optional<Bitmap> scenery = backdropIn(game);
  ASSERT_TRUE(scenery);
  const std::vector<Vec2> balloon = pinkBalloonIn(*scenery);
  ASSERT_FALSE(balloon.empty());
  const Rect box = Rect::around(balloon).grown(0.5);
  const Rect around = box.grown(8).clipped({0, 0, scenery->width - 1.0, scenery->height - 1.0});
  std::vector<Vec2> crowded;
  for (int y = int(around.yMin); y <= int(around.yMax); ++y) {
    for (int x = int(around.xMin); x <= int(around.xMax); ++x) {
      const Bitmap::Pixel p = scenery->at(x, y);
      const bool skyOrCloud = isSky(p) || isCloud(p);
      if (!box.contains({x + 0.5, y + 0.5}) && !skyOrCloud) crowded.push_back({x + 0.5, y + 0.5});
    }
  }
  EXPECT_THAT(crowded, testing::IsEmpty()) << testing::PrintToString(box);
}

// Whether a point lies within a distance of any of some others.
bool near(const std::vector<Vec2>& points, Vec2 at, double by) {
  return std::ranges::any_of(points, [&](Vec2 point) { return distance(point, at) <= by; });
}

// The far birds of the backdrop's sky, each a patch of white in its upper half: a thin stroke, with wings spread more
// than twice as wide as they rise, three quarters of whose rim is sky. A cloud's white is thicker, its gleams lie on
// its paler shade, and the rainbow's edge on its red.
std::vector<std::vector<Vec2>> birdsIn(const Bitmap& drawing) {
  const auto white = [](Bitmap::Pixel p) { return std::min({p.r, p.g, p.b}) >= 200 && p.b <= p.r + 20; };
  const auto sky = [](Bitmap::Pixel p) { return p.b > p.r + 30; };
  std::vector<std::vector<Vec2>> birds;
  for (std::vector<Vec2>& patch : patchesIn(drawing, drawing.height / 2, 1, white)) {
    const Rect box = Rect::around(patch).grown(0.5);
    if (patch.size() < 10 || patch.size() > 3 * box.width() || box.width() < 2 * box.height()) continue;
    int rim = 0, blue = 0;
    const Rect around = box.grown(1).clipped({0, 0, double(drawing.width), double(drawing.height)});
    for (int y = int(around.yMin); y < int(around.yMax); ++y) {
      for (int x = int(around.xMin); x < int(around.xMax); ++x) {
        const Bitmap::Pixel p = drawing.at(x, y);
        if (white(p) || !near(patch, {x + 0.5, y + 0.5}, 1.5)) continue;
        ++rim;
        blue += sky(p);
      }
    }
    if (4 * blue > 3 * rim) birds.push_back(std::move(patch));
  }
  return birds;
}

// The birds are drawn over the balloon; they keep 4 px of sky or more from it.
TEST(Home, EveryBirdInTheBackdropFliesClearOfTheBalloon) {
  Playtest game;
  const std::optional<Bitmap> scenery = backdropIn(game);
  ASSERT_TRUE(scenery);
  const std::vector<std::vector<Vec2>> birds = birdsIn(*scenery);
  EXPECT_GE(birds.size(), 6u);  // Two flocks of three.
  // The balloon's pixels are what is not sky round it, which takes in a bird's white over its box.
  std::vector<Vec2> balloon = pinkBalloonIn(*scenery);
  std::vector<Vec2> feathers;
  for (const std::vector<Vec2>& bird : birds) feathers.insert(feathers.end(), bird.begin(), bird.end());
  std::erase_if(balloon, [&](Vec2 pixel) { return std::ranges::find(feathers, pixel) != feathers.end(); });
  ASSERT_FALSE(balloon.empty());
  for (const std::vector<Vec2>& bird : birds) {
    double closest = std::numeric_limits<double>::infinity();
    for (const Vec2 feather : bird) {
      for (const Vec2 pixel : balloon) closest = std::min(closest, distance(feather, pixel));
    }
    // Pixels of sky between the bird and the balloon.
    EXPECT_GE(closest - 1, 4) << "bird at " << testing::PrintToString(Rect::around(bird));
  }
}

// The balloon's passenger stands in the basket, between its ropes, under the band at the foot of the envelope. White
// behind it would hide all but its eyes, so what is seen within 3 px round it, besides the balloon's own ropes, band
// and basket, is sky, far from its own white.
TEST(Home, TheBalloonsPassengerInTheBackdropStandsAgainstTheSky) {
  Playtest game;
  const std::optional<Bitmap> scenery = backdropIn(game);
  ASSERT_TRUE(scenery);
  const std::vector<Vec2> balloon = pinkBalloonIn(*scenery);
  ASSERT_FALSE(balloon.empty());
  const Rect box = Rect::around(balloon);
  const auto yellow = [](Bitmap::Pixel p) { return p.r > 220 && p.g > 180 && p.b < 130; };

  // The band: the rows of the box that its yellow crosses for a sixth of the box's width.
  int left = scenery->width, right = -1, bandFoot = -1;
  for (int y = int(box.yMin); y <= int(box.yMax); ++y) {
    std::vector<int> gold;
    for (int x = int(box.xMin); x <= int(box.xMax); ++x) {
      if (yellow(scenery->at(x, y))) gold.push_back(x);
    }
    if (gold.size() < box.width() / 6) continue;
    left = std::min(left, gold.front());
    right = std::max(right, gold.back());
    bandFoot = y;
  }
  ASSERT_GE(bandFoot, 0) << "no band";
  // The basket: the first row under the band that its wicker crosses for half the band's width.
  int basketTop = bandFoot + 1;
  for (; basketTop <= int(box.yMax); ++basketTop) {
    int woven = 0;
    for (int x = left; x <= right; ++x) woven += isRopeOrBasket(scenery->at(x, basketTop));
    if (2 * woven >= right - left + 1) break;
  }

  const auto passenger = [&](int x, int y) {
    return y > bandFoot && y < basketTop && x >= left && x <= right && isCloud(scenery->at(x, y));
  };
  std::vector<Vec2> figure;
  for (int y = bandFoot + 1; y < basketTop; ++y) {
    for (int x = left; x <= right; ++x) {
      if (passenger(x, y)) figure.push_back({x + 0.5, y + 0.5});
    }
  }
  ASSERT_GT(figure.size(), 40u) << "no passenger between the band and the basket";
  std::array<double, 3> own{}, seen{};
  for (const Vec2 pixel : figure) {
    const Bitmap::Pixel p = scenery->at(int(pixel.x), int(pixel.y));
    own = {own[0] + p.r, own[1] + p.g, own[2] + p.b};
  }
  int shown = 0;
  for (int y = std::max(0, bandFoot - 3); y <= std::min(scenery->height - 1, basketTop + 3); ++y) {
    for (int x = std::max(0, left - 3); x <= std::min(scenery->width - 1, right + 3); ++x) {
      const Bitmap::Pixel p = scenery->at(x, y);
      if (passenger(x, y) || !(isSky(p) || isCloud(p)) || !near(figure, {x + 0.5, y + 0.5}, 3)) continue;
      seen = {seen[0] + p.r, seen[1] + p.g, seen[2] + p.b};
      ++shown;
    }
  }
  ASSERT_GT(shown, 0);
  double apart = 0;
  for (int c = 0; c < 3; ++c) {
    own[c] /= double(figure.size());
    seen[c] /= shown;
    apart += std::abs(own[c] - seen[c]);
  }
  EXPECT_GE(apart, 90) << "round the passenger's " << testing::PrintToString(own) << " is "
                       << testing::PrintToString(seen);
}

}  // namespace
}  // namespace fennel
