/*
 * Draws small scenes, takes screenshots and compares single pixels with colours that can be worked
 * out by hand. Points are chosen on both sides of an edge, so that a shape that is misplaced,
 * unclipped or wrongly blended changes at least one of them. Other tests follow a picture's life:
 * its size is measured, it is decoded and copied to a texture, and after its node is removed the
 * texture is released and later deleted. That last path depends on the order of remove(),
 * freeRemoved() and afterFrame().
 */
#include <fmt/core.h>

#include "engine/render/window.h"
#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using Pixel = Bitmap::Pixel;

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, clear{};
constexpr Pixel dark{0, 0, 0, 255}, bright{255, 255, 255, 255};
constexpr Vec2 middle{50, 50};

// Allows three steps in each channel for rounding, and leaves alpha out of the comparison.
MATCHER_P3(IsRgb, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

struct Drawing : testing::Test, Rig {};

TEST_F(Drawing, SizesLeaveOutANodesOwnScaleAndBoundsAreOnTheScreen) {
  const auto group = stage.addGroup({.at = {10, 20}, .scale = 2});
  const auto box = group->addRect({10, 4}, white, {.anchor = Anchor::topLeft, .scale = 3, .visible = false});
  group->addRect({10, 4}, white, {.at = {-10, 0}, .rotation = 90});
  EXPECT_THAT(box->size(), IsAt({10, 4}));
  // In the group's units the hidden box covers 0 to 30 by 0 to 12, its own scale included, and the
  // turned one -12 to -8 by -5 to 5. Together they span 42 by 17, so hidden children count.
  EXPECT_THAT(group->size(), IsAt({42, 17}));
  // On the screen the group's scale and place come in as well: 10 + 2 * 30 = 70 and 20 + 2 * 12 =
  // 44.
  EXPECT_EQ(box->contentBounds(), (Rect{10, 20, 70, 44}));

  box->moveTo({1, 1});
  // insertInPlace() keeps the box where it is seen, so (1, 1) in the group becomes 10 + 2 * 1 = 12
  // and 20 + 2 * 1 = 22 on the stage. A plain insert() keeps the numbers instead, which then count
  // in the group's units.
  stage.insertInPlace(box);
  EXPECT_THAT(box->position(), IsAt({12, 22}));
  group->insert(0, box);
  EXPECT_THAT(group->child(0)->position(), IsAt({12, 22}));
}

TEST_F(Drawing, BlendModesCombineColoursAndLeaveClearPixelsAlone) {
  // The colours become bands of equal width from left to right, so the left half of each image is
  // coloured and the right half clear.
  writePicture("half.png", 40, 4, {{200, 100, 0, 255}, clear});
  engine.display.background = Color::bytes(100, 200, 50);
  stage.addImage("half.png", {.at = {50, 10}, .alpha = 0.5});
  stage.addImage("half.png", {.at = {50, 20}})->blend = Blend::add;
  stage.addImage("half.png", {.at = {50, 30}})->blend = Blend::multiply;
  // An alpha of 50 counts as 1 before the group's 0.5 applies; multiplied as it stands, it would
  // hide the background altogether. The fill takes the red away and leaves (0, 100, 0).
  stage.addGroup({.alpha = 0.5})->addImage("half.png", {.at = {50, 40}, .alpha = 50})->fill = {0, 1, 1};

  const Bitmap shot = engine.screenshot();
  // Per channel: half and half gives (200 + 100) / 2 = 150, adding stops at 255, and multiplying
  // gives 200 * 100 / 255 = 78.
  EXPECT_THAT(shot.at(40, 10), IsRgb(150, 150, 25));
  EXPECT_THAT(shot.at(40, 20), IsRgb(255, 255, 50));
  EXPECT_THAT(shot.at(40, 30), IsRgb(78, 78, 0));
  EXPECT_THAT(shot.at(40, 40), IsRgb(50, 150, 25));
  for (const int y : {10, 20, 30, 40}) EXPECT_THAT(shot.at(60, y), IsRgb(100, 200, 50));
}

TEST_F(Drawing, SrcInPaintsOnlyOverWhatItsSnapshotAlreadyHolds) {
  const auto snapshot = stage.add<Snapshot>(Vec2{60, 60});
  snapshot->place({.at = middle, .alpha = 0.5});
  snapshot->addRect({20, 200}, {1, 0, 0});
  // Green replaces the red strip rather than covering it, and appears nowhere else. The strip is
  // 40 to 60 wide, so (70, 50) stays empty, and (50, 90) lies below the snapshot, which ends at
  // 80.
  snapshot->addRect({200, 200}, {0, 1, 0})->blend = Blend::srcIn;

  const Bitmap shot = engine.screenshot();
  // The snapshot fades as one picture: half of 255 over black is 128, with no red showing through.
  EXPECT_THAT(shot.at(50, 50), IsRgb(0, 128, 0));
  EXPECT_EQ(shot.at(70, 50), dark);
  EXPECT_EQ(shot.at(50, 90), dark);
}

TEST_F(Drawing, AMaskShowsItsGroupWhereItIsBrightAndNowhereElse) {
  writePicture("mask.png", 120, 80, {bright, {128, 128, 128, 255}, dark});
  const auto group = stage.addGroup({.at = middle});
  group->addRect({100, 100}, {1, 0, 0});
  // At half its size the mask covers 20 to 80 by 30 to 70, in bands 20 wide: bright, grey and
  // dark. Beyond its edges the group is hidden too, as at (10, 50) and (30, 20).
  group->setMask("mask.png", 0.5);

  const Bitmap shot = engine.screenshot();
  EXPECT_EQ(shot.at(30, 50), red);
  EXPECT_THAT(shot.at(50, 50), IsRgb(128, 0, 0));
  for (const Pixel outside : {shot.at(70, 50), shot.at(10, 50), shot.at(30, 20)}) EXPECT_EQ(outside, dark);
}

TEST_F(Drawing, AKeptLayerShowsItsMaskedGroupInEveryFrameWhereverItGoesAndHoweverFaded) {
  writePicture("mask.png", 120, 80, {bright, {128, 128, 128, 255}, dark});
  stage.addRect({100, 100}, {0, 0, 1}, {.at = middle});
  const auto group = stage.addGroup({.at = middle});
  group->addRect({100, 100}, {1, 0, 0});
  group->setMask("mask.png", 0.5);
  group->keepLayer();

  // The second frame checks the layer as it was kept from the first.
  for (int frame = 0; frame < 2; ++frame) {
    const Bitmap shot = engine.screenshot();
    EXPECT_EQ(shot.at(30, 50), red);
    // Grey lets 128 of 255 of the red through, and the blue behind fills the other 127.
    EXPECT_THAT(shot.at(50, 50), IsRgb(128, 0, 127));
    EXPECT_EQ(shot.at(70, 50), blue);
  }
  // The mask moves with its group, so the bright band is now at 40 to 60 and the grey one at 60 to
  // 80.
  group->x += 20;
  Bitmap shot = engine.screenshot();
  EXPECT_EQ(shot.at(30, 50), blue);
  EXPECT_EQ(shot.at(50, 50), red);
  EXPECT_THAT(shot.at(70, 50), IsRgb(128, 0, 127));
  group->alpha = 0.5;
  shot = engine.screenshot();
  EXPECT_THAT(shot.at(50, 50), IsRgb(128, 0, 127));
  // The fade multiplies what the mask lets through: about a quarter is red, 64, and the rest blue,
  // 191.
  EXPECT_THAT(shot.at(70, 50), IsRgb(64, 0, 191));
}

TEST_F(Drawing, AContainerClipsWhetherUprightTurnedOrGrowingFromAnEdge) {
  const auto window = stage.add<Container>(Vec2{40, 20});
  window->moveTo(middle);
  window->addRect({200, 200}, {1, 0, 0});
  Bitmap shot = engine.screenshot();
  // The window covers 30 to 70 by 40 to 60, and a pixel on its right or bottom edge is already
  // outside.
  EXPECT_THAT((std::array{shot.at(29, 50), shot.at(30, 50), shot.at(50, 59), shot.at(50, 60)}),
              ElementsAre(dark, red, red, dark));

  window->rotation = 45;
  shot = engine.screenshot();
  // Both points are about 17 from the middle. One lies along the turned window's length, which
  // reaches 20, and the other across it, where it reaches only 10.
  EXPECT_THAT((std::array{shot.at(62, 62), shot.at(62, 38)}), ElementsAre(red, dark));

  window->remove();
  // With its origin at the anchor, the bar grows to the right from x = 10 and its content stays
  // put. At a width of 10 it ends at 20, so 22 is dark although the rectangle inside reaches 30.
  const auto bar = stage.add<Container>(Vec2{0, 10}, Container::Origin::anchor);
  bar->place({.at = {10, 10}, .anchor = Anchor::topLeft});
  bar->addRect({20, 10}, {0, 1, 0}, {.anchor = Anchor::topLeft});
  EXPECT_EQ(engine.screenshot().at(12, 15), dark);
  bar->tween({.width = 10});
  run(500ms);
  shot = engine.screenshot();
  EXPECT_THAT((std::array{shot.at(12, 15), shot.at(22, 15)}), ElementsAre(green, dark));
}

TEST_F(Drawing, AMeshCarriesItsPictureAlongWithItsVertices) {
  writePicture("flag.png", 40, 40, {red, blue});
  const auto mesh = stage.add<Mesh>(
      "flag.png",
      Mesh::Geometry{{{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}});
  // Moving the mesh by its vertex offset makes its vertex coordinates those of the screen.
  mesh->moveTo(mesh->vertexOffset());
  Bitmap shot = engine.screenshot();
  EXPECT_THAT((std::array{shot.at(10, 20), shot.at(30, 20), shot.at(60, 20)}), ElementsAre(red, blue, dark));

  // Only the right-hand vertices move, and the picture stretches with them: its halves now meet at
  // 40 instead of 20, so 30 turns from blue to red.
  mesh->setVertex(1, {80, 0});
  mesh->setVertex(2, {80, 40});
  shot = engine.screenshot();
  EXPECT_THAT((std::array{shot.at(30, 20), shot.at(60, 20)}), ElementsAre(red, blue));
}

TEST_F(Drawing, ShapesAreSmoothMayBeConcaveAndTakeStrokesPicturesAndWipes) {
  writePicture("flag.png", 40, 40, {red, blue});
  stage.addCircle(20, white, {.at = {25, 25}})->fillWith("flag.png");
  stage.addPolygon({{0, 0}, {20, 30}, {40, 0}, {40, 40}, {0, 40}}, white, {.at = {75, 25}})->stroke(4, {0, 1, 0});
  const auto wiped = stage.addRect({100, 20}, white, {.at = {50, 80}});
  wiped->wipe = {.direction = {1, 0}, .smoothness = 0.5, .progress = 0.5};

  const Bitmap shot = engine.screenshot();
  EXPECT_THAT((std::array{shot.at(15, 25), shot.at(35, 25), shot.at(7, 7)}), ElementsAre(red, blue, dark));
  int softPixels = 0;
  // This counts pixels of a 20 by 20 square, across the circle's upper left edge, whose red is
  // neither near 0 nor near 255. A hard edge between red and black would have none.
  for (int i = 0; i < 400; ++i) softPixels += std::abs(shot.at(3 + i % 20, 3 + i / 20).r - 128) < 100;
  EXPECT_GT(softPixels, 12);
  // The polygon's notch reaches down to (75, 35), so (75, 12) is outside it. The stroke is centred
  // on the outline, and (75, 45) lies on the bottom edge.
  EXPECT_THAT((std::array{shot.at(75, 12), shot.at(62, 35), shot.at(75, 45)}), ElementsAre(dark, bright, green));
  // Half way, the soft edge is half the rectangle's width, about 25 to 75, and so only the middle
  // point is grey.
  EXPECT_THAT((std::array{shot.at(20, 80), shot.at(50, 80), shot.at(80, 80)}),
              ElementsAre(bright, IsRgb(125, 125, 125), dark));
}

// A chord strays from its arc by less than half a pixel, with no more corners than that needs.
TEST(Shapes, RoundCornersAreAsFineAsTheirPixelsNeed) {
  for (const auto& [radius, pixelsPerUnit, mostCorners] :
       {std::tuple{3.0, 2.0, 12}, {3.0, 4.0, 16}, {40.0, 2.0, 36}, {40.0, 3.0, 44}, {0.1, 2.0, 4}}) {
    // A corner radius of half the side makes the square a circle around the origin.
    const auto outline = Shape::rectangle({2 * radius, 2 * radius}, radius, pixelsPerUnit);
    EXPECT_LE(outline.size(), static_cast<std::size_t>(mostCorners)) << radius << " at " << pixelsPerUnit;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 middle = (outline[i] + outline[(i + 1) % outline.size()]) / 2;
      // The middle of a chord is its point nearest to the centre. With radius 40, 2 pixels per
      // unit and 36 corners it falls short by 40 * (1 - cos 5°) = 0.15 units, or 0.3 pixels,
      // within the 0.4 allowed.
      EXPECT_NEAR(middle.length(), radius, 0.4 / pixelsPerUnit) << radius << " at " << pixelsPerUnit;
    }
  }
}

TEST(Pictures, ATwinIsDrawnAtTheBaseFilesSizeAndATrimmedFrameAtItsUntrimmedSize) {
  // The second colour of each file tells which one was drawn: red for the base file, green for its
  // twin at double scale.
  for (const auto& [scale, drawn] : {std::pair{1, red}, {2, green}}) {
    Rig rig({100 * scale, 150 * scale});
    rig.writePicture("sheet.png", 20, 10, {blue, red});
    rig.writePicture("sheet-hd.png", 40, 20, {blue, green});
    const auto sheet =
        std::make_shared<Sheet>(Sheet{"sheet.png", {20, 10}, {{"cut", {10, 0, 20, 10}, {30, 0}, {40, 40}}}});
    EXPECT_THAT(rig.stage.addImage("sheet.png", {.at = {50, 140}})->size(), IsAt({20, 10}));
    // Frames count from 1. The cut part is the sheet's right half, drawn 30 units into an
    // untrimmed frame of 40 by 40, so (35, 5) is coloured and (20, 20) is empty.
    EXPECT_THAT(rig.stage.addImage(SheetFrame{sheet, 1}, {.anchor = Anchor::topLeft})->size(), IsAt({40, 40}));

    const Bitmap shot = rig.engine.screenshot();
    EXPECT_EQ(shot.at(55 * scale, 140 * scale), drawn);
    EXPECT_EQ(shot.at(35 * scale, 5 * scale), drawn);
    EXPECT_EQ(shot.at(20 * scale, 20 * scale), dark);
  }
}

// Only the ends of a file are read, unless a JPEG's frame header lies further in.
TEST(Pictures, ASizeIsReadWithoutDecodingAndOnlyAWholeFileHasOne) {
  // JPEG stores its numbers with the high byte first: 300 becomes 1 and 44.
  const auto twoBytes = [](unsigned value) {
    return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  const std::string start = "\xff\xd8", end = "\xff\xd9";
  // A segment's length counts its own two bytes, so 65533 characters make the longest comment
  // there can be. Two of them push the frame header more than 128 KB into the file.
  const std::string longComment = "\xff\xfe" + twoBytes(65535) + std::string(65533, 'c');
  const std::string frame =
      "\xff\xc0" + twoBytes(17) + '\x08' + twoBytes(300) + twoBytes(200) + std::string(10, '\x01');
  ScratchFolder folder;
  // The height comes before the width in the frame header, hence (200, 300). The third file lacks
  // its end marker and the fourth its frame header, and neither has a size.
  for (const auto& [bytes, size] : std::vector<std::pair<std::string, std::optional<Vec2>>>{
           {start + frame + end, Vec2{200, 300}},
           {start + longComment + longComment + frame + end, Vec2{200, 300}},
           {start + longComment + longComment + frame, std::nullopt},
           {start + longComment + end, std::nullopt},
       }) {
    replaceFile(folder.path("a.jpg"), bytes);
    EXPECT_EQ(Bitmap::measure(folder.path("a.jpg")), size) << bytes.size();
  }
  EXPECT_EQ(Bitmap::measure(folder.path("none.jpg")), std::nullopt);
}

// A game that draws every frame decodes its pictures on other threads, ahead of their drawing.
TEST_F(Drawing, AHurriedFrameKeepsDecodingAFewFramesAheadOfItsCopyingAndAnyOtherWaitsForAll) {
  constexpr int count = 8;
  constexpr std::size_t pictureBytes = 1024 * 1024 * 4;
  for (int i = 0; i < count; ++i) writePicture(fmt::format("{}.png", i), 1024, 1024, {red});
  Window window({.mode = Window::Mode::offscreen, .size = Vec2{100, 100}});
  Painter& painter = window.painter();
  Pictures pictures(engine.media, engine.journal, {.decodeAhead = true});
  std::vector<std::shared_ptr<Picture>> loaded;
  // Plays one frame and returns how many pictures had a texture to draw.
  const auto frame = [&](bool hurried) {
    painter.hurried = hurried;
    painter.begin({0, 0, 100, 100}, Color{});
    pictures.uploadAhead(painter);
    int shown = 0;
    for (const auto& picture : loaded) shown += picture->texture(painter, {10, 10}) != nullptr;
    window.tidy();
    return shown;
  };
  // The game's first frame waits for all of its pictures, which are all decoded at once.
  for (int i = 0; i < count / 2; ++i) loaded.push_back(pictures.load(fmt::format("{}.png", i)));
  EXPECT_EQ(pictures.bytesAhead(), count / 2 * pictureBytes);
  EXPECT_EQ(frame(false), count / 2);

  for (int i = count / 2; i < count; ++i) loaded.push_back(pictures.load(fmt::format("{}.png", i)));
  // Once a frame has been drawn, new pictures are no longer all decoded at once: at least one of
  // the four is under way, but not all 16 MB of them.
  const std::size_t mostAhead = pictures.bytesAhead();
  EXPECT_GE(mostAhead, pictureBytes);
  EXPECT_LT(mostAhead, count / 2 * pictureBytes);
  // Copying the four takes more than five frames.
  for (int i = 0; i < 5; ++i) {
    // One not yet decoded is left out rather than decoded in the middle of the frame.
    EXPECT_LT(frame(true), count);
    EXPECT_LE(pictures.bytesAhead(), mostAhead);
  }
  // A frame that is not hurried waits for whatever is left, and nothing decoded remains to be
  // copied.
  EXPECT_EQ(frame(false), count);
  EXPECT_EQ(pictures.bytesAhead(), 0u);
}

TEST_F(Drawing, AShrunkPictureIsAveragedAndAnUnusedOneIsReleasedOnceTheEventIsOver) {
  std::vector<Pixel> comb(256, dark);
  for (std::size_t i = 0; i < comb.size(); i += 8) comb[i] = bright;
  writePicture("comb.png", 256, 256, comb);
  auto image = stage.addImage("comb.png", {.size = Vec2{32, 32}, .at = middle});
  // Eight columns shrink into one pixel, and one of them is bright: 255 / 8 is about 32. Picking a
  // single column would give 0 or 255.
  EXPECT_THAT(engine.screenshot().at(50, 50), IsRgb(32, 32, 32));
  EXPECT_EQ(engine.stats().textureBytes, 256u * 256 * 4);

  // One made in its place in the same event shares it, decoded and copied.
  const std::weak_ptr<Picture> decoded = engine.display.pictures.load("comb.png");
  // The weak pointer watches the picture without keeping it alive. The new image takes its share
  // before freeRemoved(), so the picture never loses its last owner.
  image->remove();
  image = stage.addImage("comb.png", {.size = Vec2{32, 32}, .at = middle});
  engine.display.freeRemoved();
  EXPECT_FALSE(decoded.expired());

  image->remove();
  // Removing the image releases nothing by itself; freeRemoved() does.
  EXPECT_EQ(engine.stats().textureBytes, 256u * 256 * 4);
  engine.display.freeRemoved();
  EXPECT_EQ(engine.stats().textureBytes, 0u);
}

TEST_F(Drawing, TexturesOfRemovedPicturesAreDeletedAFewMegabytesAfterEachFrame) {
  std::vector<Ref<Image>> sheets;
  for (const std::string file : {"a.png", "b.png", "c.png"}) {
    writePicture(file, 1024, 1024, {red});  // Four megabytes each.
    sheets.push_back(stage.addImage(file, {.size = Vec2{10, 10}, .at = middle}));
  }
  engine.screenshot();
  for (const auto& sheet : sheets) sheet->remove();
  engine.display.freeRemoved();
  // The count drops at once, while the textures themselves, 12 MB in all, still wait to be
  // deleted. Drawing does not clear them; afterFrame() does, in more than one call and at most
  // two.
  EXPECT_EQ(engine.stats().textureBytes, 0u);
  engine.screenshot();
  engine.screenshot();
  EXPECT_TRUE(engine.window().retiring()) << "not while a frame is drawn";
  engine.afterFrame();
  EXPECT_TRUE(engine.window().retiring());
  engine.afterFrame();
  EXPECT_FALSE(engine.window().retiring());
}

// The texture of a backdrop that has gone is filled again by the next one of its size.
TEST_F(Drawing, EachBackdropShowsItsOwnPixelsWhateverCameBefore) {
  // Backdrops are opaque.
  const auto writeBackdrop = [this](const std::string& file, int width, Pixel colour) {
    Bitmap{.width = width, .height = 64, .opaque = true, .pixels = std::vector(width * 64, colour)}.savePng(
        media.path(file));
  };
  writeBackdrop("red.png", 64, red);
  writeBackdrop("blue.png", 64, blue);
  writeBackdrop("green.png", 32, green);
  writePicture("half.png", 64, 64, {blue, clear});
  engine.display.background = Color::bytes(100, 200, 50);

  // The last is not a backdrop, and its clear half shows the background.
  for (const auto& [file, seen] : std::vector<std::pair<std::string, Pixel>>{{"red.png", red},
                                                                             {"blue.png", blue},
                                                                             {"green.png", green},
                                                                             {"red.png", red},
                                                                             {"half.png", {100, 200, 50}}}) {
    SCOPED_TRACE(file);
    const auto picture = stage.addImage(file, {.size = Vec2{100, 100}, .at = middle});
    EXPECT_THAT(engine.screenshot().at(90, 50), IsRgb(seen.r, seen.g, seen.b));
    picture->remove();
    // The texture must be given up within the round, or the next picture could not take it over.
    engine.display.freeRemoved();
  }
}

TEST_F(Drawing, AMissingOrBrokenPictureOrFontIsReportedOnceAndSkipped) {
  writePicture("whole.png", 40, 40, {red});
  const std::string whole = media.read("whole.png").value();
  replaceFile(media.path("cut.png"), whole.substr(0, 60));
  // The beginning and the last 12 bytes, PNG's closing chunk, stay intact, so only decoding can
  // find the damage.
  replaceFile(media.path("rotten.png"), whole.substr(0, 40) + std::string(40, 'x') + whole.substr(whole.size() - 12));
  for (int i = 0; i < 2; ++i) {
    for (const char* file : {"none.png", "cut.png", "rotten.png"})
      stage.addImage(file, {.size = Vec2{40, 40}, .at = middle});
    stage.addLabel("hello", {.font = "none.ttf"}, {.at = middle});
    EXPECT_EQ(engine.screenshot().at(50, 50), dark);
  }
  // The missing and the cut file are reported as they are added, before the label's font, but the
  // rotten one only when it is drawn. The second round adds no lines.
  EXPECT_THAT(console, ElementsAre("cannot load none.png", "cannot load cut.png", "cannot load none.ttf",
                                   "cannot load rotten.png"));
}

}  // namespace
}  // namespace fennel
