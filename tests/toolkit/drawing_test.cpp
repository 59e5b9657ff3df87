/*
 * Checks what the drawing toolkit puts on the screen, mostly by comparing screenshots or reading
 * single pixels. Most tests lay one thing on the bench's table, over its plain cloth, and change
 * or remove it between two shots. Tests of movement wait for set moments, so their waits and the
 * lengths they pass in belong together. The last test needs other screens, so it starts a game of
 * its own for each shape and scene.
 */
#include "bench.h"
#include "toolkit/background.h"
#include "toolkit/multimesh.h"
#include "toolkit/pie_chart.h"
#include "toolkit/sprite_animation.h"
#include "toolkit/text.h"

namespace fennel {
namespace {

using Drawing = Bench;
constexpr std::string_view opaquePicture = "Assets/Images/Games/Pipe/background.jpg";

// Compares the channel that differs most and ignores alpha. Green 20 against 25 counts when `by`
// is 4 but not when it is 5. Both bitmaps must have the same size, since the index runs over the
// first alone.
int pixelsThatDiffer(const Bitmap& a, const Bitmap& b, int by) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const auto p = a.pixels[i], q = b.pixels[i];
    count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > by;
  }
  return count;
}

TEST_F(Drawing, AJellyPictureAtRestIsItsImageAtHalfSize) {
  const auto jelly = Multimesh::construct(*table, opaquePicture, {.at = {20, 30}});
  // Even with its anchors in the middle, the mesh has to cover what an image hung by its top-left
  // corner at the same point covers.
  jelly->setAnchors(0.5, 0.5);
  const Bitmap meshed = engine().screenshot();
  jelly->remove();
  table->addImage(opaquePicture, {.at = {20, 30}, .anchor = Anchor::topLeft, .scale = 0.5});
  EXPECT_EQ(pixelsThatDiffer(meshed, engine().screenshot(), 24), 0);
}

TEST_F(Drawing, AWobblingPictureHasNoSeams) {
  // On a black picture at half alpha, a gap would show lighter and an overlap darker.
  const auto jelly = Multimesh::construct(*table, opaquePicture, {.at = {30.3, 40.7}, .scale = 0.83, .alpha = 0.5});
  for (const Sight& quarter : shown()) quarter.node->fill = black;
  // The first number picks the point of the mesh to move. Five different points move, so the inner
  // edges are pulled in several directions at once.
  jelly->wobble(bend::by(6, {13, 17}) + bend::up(5, 21) + bend::down(7, 9) + bend::right(2, 11) + bend::left(4, 20));
  // No point moves by more than 21, so 25 in from the border stays covered throughout.
  const Rect inside = jelly->contentBounds().grown(-25);
  for (int step = 0; step < 5; ++step) {
    wait(130ms);
    const Bitmap shot = engine().screenshot();
    const auto even = pixelAt(shot, inside.point({0.1, 0.1}));
    // Guards the loop below: were the picture not drawn, the bare cloth would be just as even.
    ASSERT_NE(even, pixelAt(shot, {2, 2}));
    for (double y = inside.yMin; y < inside.yMax; y += 0.5) {
      for (double x = inside.xMin; x < inside.xMax; x += 0.5) ASSERT_EQ(pixelAt(shot, {x, y}), even) << x << ' ' << y;
    }
  }
}

TEST_F(Drawing, AWobbleSquashesThenRestsAndKeepsItsSize) {
  const auto jelly = Multimesh::construct(*table, opaquePicture);
  const Vec2 size = jelly->size();
  // The bend is at its full and held at 500 ms, half way back at 850 ms, and over by 1150 ms.
  const Tween settling = jelly->wobble({.to = bend::left(1, 10) + bend::down(6, 5), .settle = {.delay = 600ms}});
  wait(500ms);
  EXPECT_THAT(jelly->getCurrentMatrix()[6], IsAt({0, 5}));
  // The picture lies at the origin, so pulling point 1 left by 10 puts its edge at -10. size()
  // leaves the bend out.
  EXPECT_NEAR(shown().front().bounds.xMin, -10, 0.01);
  EXPECT_EQ(jelly->size(), size);
  wait(350ms);
  EXPECT_THAT(jelly->getCurrentMatrix()[1], IsAt({-5, 0}, 0.4));
  wait(300ms);
  EXPECT_TRUE(settling.finished());
  EXPECT_EQ(jelly->getCurrentMatrix(), Multimesh::getDefaultMatrix());
  // Removing the picture must also stop the tween that drives its points.
  jelly->remove();
  EXPECT_FALSE(jelly->fromtomatrix().running());
}

TEST_F(Drawing, APieFillsClockwiseFromTwelveInsideItsMask) {
  const Bitmap::Pixel red{255, 0, 0, 255};
  // With 25, only the first quarter after twelve o'clock may be red; with 75, the first three.
  for (const auto& [percentage, quarters] : {std::pair(0, 0), {25, 1}, {50, 2}, {75, 3}, {100, 4}}) {
    PieOptions options{.values = {{0}, {double(percentage), {1, 0, 0}, black.faded(0.1)}}, .radius = 50};
    const Scoped<Group> chart(createPieChart(*table, options));
    chart->moveTo({200, 200});
    const Bitmap shot = engine().screenshot();
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The middle of each quarter, clockwise from the upper right.
      const Vec2 way = Vec2::heading(-45 + 90 * quarter);
      EXPECT_EQ(pixelAt(shot, chart->position() + way * 35) == red, quarter < quarters) << percentage;
      // 62 is outside the radius of 50 but short of the corner of the square around it, about 71
      // away, so a wedge that escaped the mask would show here.
      EXPECT_NE(pixelAt(shot, chart->position() + way * 62), red);
    }
    // createPieChart drops the zero shares from the caller's own options: {0, 50} leaves one value
    // and {0, 0} none.
    EXPECT_EQ(options.values.size(), percentage ? 1u : 0u);
  }
}

TEST_F(Drawing, AGridSpritePlaysItsStrip) {
  const std::string_view smoke = "Assets/Images/Scenes/smoke.png";
  const auto sprite = SpriteAnimation::create(*table, {smoke, 7, 1, 7}, {{"smoke", {1, 2, 7}, 300ms, 1}});
  // A cell's width is rounded down: a strip 100 wide cut in 7 would give 14.
  EXPECT_EQ(sprite->width(), std::floor(app().utils.getImageSize(smoke).x / 7));
  sprite->play();
  wait(400ms);
  // The single pass takes 300 ms, after which the last frame stays.
  EXPECT_EQ(sprite->frameNumber(), 7);
  EXPECT_THROW(SpriteAnimation::create(*table, {smoke, 0, 1, 1}, {}), Error);
}

TEST_F(Drawing, TricksRunOneAtATimeAndEndWhereTheyBegan) {
  auto& tricks = app().module<SpriteAnimation>();
  int entry = 0;
  // One length for each trick, in the order of the enum from 1 on; a trick added in between needs
  // its length at the same place.
  for (const int length : {1000, 1200, 2600, 2000, 580, 500, 500, 2000}) {
    const auto toy = table->addRect({20, 20}, white, {.at = {100, 200}});
    const auto trick = SpriteAnimation::Trick(++entry);
    tricks.list(trick, *toy);
    wait(Time(length - 40));
    // Asked again 40 ms before the end, the module must refuse. The fifth trick, 580 long, is
    // asked at 540 and must be over at 600.
    EXPECT_FALSE(tricks.list(trick, *toy).running()) << entry;
    wait(60ms);
    EXPECT_FALSE(tricks.started()) << entry;
    EXPECT_THAT(toy->position(), IsAt({100, 200}));
    EXPECT_EQ(toy->xScale, trick == SpriteAnimation::Trick::mirror ? -1 : 1);
  }
}

TEST_F(Drawing, AStyledTextCompletesItsStyleAndKeepsItsShadowBlack) {
  TextStyle style{.ay = 0.5};
  const auto text = graphicsText.renderWithStyle(*table, app(), "30", 40, style);
  // The style is passed by reference and written to: `ay` is reset and the colour, left out above,
  // is filled in.
  EXPECT_EQ(style.ay, 0);
  EXPECT_EQ(shown().back().node->fill, std::get<Color>(style.color));
  text->setText("29");
  text->setTextColor("ff000080");
  // The shadow is a second text behind the first, so both must take the new string, while the new
  // colour reaches the front one alone.
  const auto layers = all("29");
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].node->fill, black);
  EXPECT_EQ(layers[0].alpha, 0.2);
  EXPECT_THAT(layers[0].bounds.centre() - layers[1].bounds.centre(), IsAt({1, 1}));
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(layers[1].node->fill.a, 128 / 255.0, 1e-9);
  EXPECT_THROW(classesText.renderWithStyle(*table, app(), "x", 20, {.ax = 0.5}), Error);
}

TEST_F(Drawing, ASheenLightsTheLettersAlone) {
  table->moveTo({200, 200});
  const Bitmap bare = engine().screenshot();
  const auto text =
      graphicsText.renderWithStyle(*table, app(), "Egg", 80, {.shadow = false, .gradient = true, .color = "804e28"});
  const Bitmap lit = engine().screenshot();
  // The sheen is the last child; without it the same letters remain in their plain colour.
  text->children().back()->remove();
  const Bitmap plain = engine().screenshot();
  EXPECT_GT(pixelsThatDiffer(lit, plain, 4), 500);
  // If the plain letters change 5000 pixels of the cloth, those with the sheen must change fewer
  // than 6000. A sheen that spilled over its box would change far more.
  EXPECT_LT(pixelsThatDiffer(lit, bare, 4), pixelsThatDiffer(plain, bare, 4) * 1.2);
}

TEST_F(Drawing, BackdropsFitTheScreen) {
  const Rect upright = table->add<Background>(opaquePicture)->contentBounds();
  // Three quarters as wide as high, and exactly as high as the screen: 750 wide for a height of
  // 1000.
  EXPECT_THAT(upright.size(), IsAt(Vec2{0.75, 1} * app().screen.height));
  EXPECT_THAT(upright.centre(), IsAt(app().screen.middle()));
  EXPECT_EQ(table->add<LandscapeBackground>()->contentBounds(), (Rect{0, 0, 1024, 576}));
}

// The home's backdrop keeps the game's name at its top; the others are centred.
TEST(Backdrops, CoverEveryScreenEvenlyAndCentred) {
  const struct {
    const char *scene, *picture;
    bool keepsTop = false;
  } backdrops[] = {
      {"mainMenu", "home-bg.jpg", true},
      {"slider", "gallery.jpg"},
      {"Scenes.EggCatch", "EggCatch/background.jpg"},
      {"Scenes.EggGames", "UI/gameplay"},
  };
  for (const Vec2 pixels : screenShapes) {
    for (const auto& [scene, picture, keepsTop] : backdrops) {
      SCOPED_TRACE(testing::PrintToString(pixels) + scene);
      Playtest game({.pixels = pixels, .scene = scene});
      ASSERT_TRUE(game.waitForScene(scene));
      const Rect backdrop = game.allFrom(picture).front().bounds;
      EXPECT_NEAR(backdrop.width() / backdrop.height(), 0.75, 1e-9);
      // A 9:16 screen is narrower than the 3:4 picture, which must then hang over at the sides; on
      // a square screen it hangs over above or below. The 0.01 absorbs rounding.
      EXPECT_TRUE(backdrop.grown(0.01).encloses(game.app().screen.bounds()));
      EXPECT_NEAR(backdrop.centre().x, game.app().screen.middle().x, 1e-9);
      EXPECT_NEAR(keepsTop ? backdrop.yMin : backdrop.centre().y, keepsTop ? 0 : game.app().screen.middle().y, 1e-9);
    }
  }
}

}  // namespace
}  // namespace fennel
