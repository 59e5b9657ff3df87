/*
 * Checks the shipped sheets, sequences and pictures against the media folder, and the descriptor
 * reader against malformed text. The Baked tests read the real media through one Sheets object,
 * made anew for each test, so a sequence injected in one test is not there in the next. The
 * descriptor test writes its own bad files into a scratch folder instead.
 */
#include "catalogue/gamedata.h"
#include "catalogue/sheets.h"
#include "engine/device/locations.h"
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The order of the members matters: sheets is built from media, so media has to be declared first.
struct Baked : testing::Test {
  Folder media{findMediaFolder("fennelcups")};
  Sheets sheets{media};
};

// Frame numbers count from 1, as the last frames show: game-6 is number 6 of 6, and stars-full
// number 16 of 16.
TEST_F(Baked, EverySheetHasItsSizeItsFramesInFileOrderAndATwinByTheRule) {
  const struct {
    SheetFiles files;
    Vec2 size;
    std::size_t frames;
    const char* sample;
    int number;
    Vec2 shown;
  } expected[] = {
      {sheet::gamesFx, {1020, 183}, 12, "particle-star-small", 11, {54, 57}},
      {sheet::fx, {217, 64}, 4, "particle-star", 4, {60, 60}},
      {sheet::eggTypes, {480, 936}, 5, "egg-2", 2, {253, 315}},
      {sheet::birdGame, {509, 357}, 23, "pregress-progress", 19, {9, 272}},
      {sheet::eggGame, {655, 511}, 33, "btn-home", 16, {70, 70}},
      {sheet::eggRoll, {644, 333}, 14, "egg", 8, {83, 100}},
      {sheet::gumball, {500, 218}, 16, "stars-full", 16, {34, 32}},
      {sheet::pipeGame, {678, 468}, 13, "pipe", 12, {346, 286}},
      {sheet::homeTiles, {436, 310}, 6, "game-6", 6, {136, 161}},
      {sheet::eat, {557, 964}, 34, "face-23", 16, {123, 150}},
      {sheet::green, {999, 473}, 34, "face-2", 13, {127, 132}},
      {sheet::yellow, {557, 950}, 34, "face-4", 29, {124, 143}},
      {sheet::lines, {1228, 508}, 17, "Shape Lines 07_00016", 17, {660, 371}},
  };
  for (const auto& [files, size, frames, sample, number, shown] : expected) {
    SCOPED_TRACE(files.descriptor);
    const Sheet& base = *sheets[files].getSheet();
    EXPECT_EQ(base.contentSize, size);
    EXPECT_EQ(Bitmap::measure(media.path(files.image)), size);
    EXPECT_EQ(base.frames.size(), frames);
    EXPECT_EQ(sheets[files].getFrameIndex(sample), number);
    EXPECT_EQ(sheets[files].frame(sample).record().size, shown);

    // The lines sheet goes the other way: its twin is half the size, 614 by 254 against 1228 by
    // 508. For the rest, "-hd" goes in before the five characters of ".json", and everything
    // doubles.
    const bool isLines = files.image == sheet::lines.image;
    const std::string twinFile = isLines ? "Assets/Images/lines@2x.json"
                                         : std::string(files.descriptor).insert(files.descriptor.size() - 5, "-hd");
    const double k = isLines ? 0.5 : 2;
    const ImageSheetDescriptor twin(media, {twinFile, files.image});
    EXPECT_EQ(twin.getSheet()->contentSize, size * k);
    EXPECT_EQ(twin.getSequenceData().size(), isLines ? 5u : 0u);
    // Frames are paired by name, so the twin may list them in another order. Corners must scale
    // exactly, or a sprite would show part of a neighbour on one kind of screen.
    for (const Sheet::Frame& frame : base.frames) {
      const Sheet::Frame& other = twin.frame(frame.name).record();
      EXPECT_EQ(other.stored.point(Anchor::topLeft), frame.stored.point(Anchor::topLeft) * k);
      // The frame stars-full is the exception: its twin has a fixed size of its own, though its
      // corner still follows the rule.
      EXPECT_EQ(other.stored.size(), frame.name == "stars-full" ? Vec2(208, 64) : frame.stored.size() * k);
    }
  }
  // Names are matched with their case, and an unknown one gives no number instead of an error:
  // "egg" is frame 8 here, "Egg" nothing.
  EXPECT_FALSE(sheets[sheet::eggRoll].getFrameIndex("Egg"));
}

TEST_F(Baked, TheMonstersEatInFaceOrderAndAnInjectedSequenceReachesEveryUser) {
  // The green faces are numbered from 0 and the others from 1, so the 34 frames run from face-0 to
  // face-33 or from face-1 to face-34.
  for (const auto& [files, firstFace] : {std::pair{sheet::eat, 1}, {sheet::green, 0}, {sheet::yellow, 1}}) {
    const Sequence& eating = sheets[files].getSequenceData().at(0);
    EXPECT_EQ(std::tie(eating.name, eating.time, eating.loopCount), std::tuple("eatting", 2500ms, 1));
    ASSERT_EQ(eating.frames.size(), 34u);
    for (int i = 0; i < 34; ++i)
      EXPECT_EQ(eating.frames[i], sheets[files].getFrameIndex("face-" + std::to_string(firstFace + i)));
  }
  // Two names may share one place in the picture.
  EXPECT_EQ(sheets[sheet::eat].frame("face-15").record().stored, sheets[sheet::eat].frame("face-23").record().stored);

  // The sheet is looked up afresh each time, so the injected sequence has to live in the shared
  // sheet. The second injection replaces the first, which leaves bang alone in the list.
  sheets[sheet::gumball].injectSpriteData({"cloud", {6}, 1s});
  sheets[sheet::gumball].injectSpriteData({"bang", {1}, 1s});
  EXPECT_THAT(sheets[sheet::gumball].getSequenceData(), testing::ElementsAre(testing::Field(&Sequence::name, "bang")));
}

TEST_F(Baked, EverythingInTheCatalogueHasItsPictures) {
  std::vector<std::string> files;
  for (const std::string& toy : gamedata::toyNames()) {
    for (const char* folder : {"Toys/", "Toys/small-toys/", "Toys/small-toys-shadow/"}) files.push_back(folder + toy);
  }
  for (const std::string_view wrap : gamedata::eggWrappers) {
    for (const char* step : {"1", "2", "3", "4"}) files.push_back("Egg/" + std::string(wrap) + "-step" + step + ".png");
  }
  for (const std::string_view animal : gamedata::animals) files.push_back("Animals/" + std::string(animal));
  for (const std::string_view balloon : gamedata::balloons) files.push_back("Balloons/" + std::string(balloon));
  for (const gamedata::Prop& prop : gamedata::props) files.push_back("Props/" + std::string(prop.name));
  // The set drops repeated names, so a duplicate in the catalogue fails here. The sum is 162 toy
  // pictures in three folders, 32 wrapper steps (8 wrappers of 4) and 17 others, 211 in all.
  EXPECT_EQ(std::set(files.begin(), files.end()).size(), 54u * 3 + 32 + 6 + 5 + 6);
  for (const std::string& file : files) EXPECT_TRUE(Bitmap::measure(media.path("Assets/Images/" + file))) << file;
}

// Each text breaks one part of the format. The frame at x 8 with width 5 would end at 13 on a
// sheet 10 wide, and the sequence asks for frame 2 where there is only one.
TEST(Descriptor, AMalformedOneGivesAnErrorThatNamesIt) {
  const std::string head = R"({"sheetContentWidth": 10, "sheetContentHeight": 10, "frames": [)";
  const std::string frame = R"({"name": "a", "x": 0, "y": 0, "width": 5, "height": 5})";
  const std::pair<std::string, const char*> cases[] = {
      {"{", "parse error"},
      {"[]", "array"},
      {head + "]}", "frames"},
      {head + R"({"name": "a", "x": 8, "y": 0, "width": 5, "height": 5}]})", "outside"},
      {head + R"({"name": "a", "x": 0, "y": 0, "width": -5, "height": 1e99}]})", "out of range"},
      {head + frame + "," + frame + "]}", "two frames"},
      {head + frame + R"(], "sequenceData": [{"name": "s", "frames": [2], "time": 5}]})", "not there"},
  };
  const ScratchFolder media;
  const auto load = [&] { return ImageSheetDescriptor(media, {"bad.json", "bad.png"}); };
  // The file does not exist yet, so this covers the missing descriptor, whose error must give the
  // name as well.
  EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("bad.json")));
  for (const auto& [text, complaint] : cases) {
    replaceFile(media.path("bad.json"), text);
    EXPECT_THAT(load, ThrowsMessage<Error>(AllOf(HasSubstr("bad.json"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace fennel
