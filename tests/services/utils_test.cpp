/*
 * Covers the helpers shared by the scenes: colours, lists, chance, canned tweens, button taps,
 * pattern search, scene parameters and collisions. Pure functions are checked by tables of input
 * and result. The rest run on the fixture's game, with a small rectangle that rests at {100, 200}
 * as the node to animate; time passes only while a test waits, so lengths can be measured to the
 * millisecond.
 */
#include <nlohmann/json.hpp>

#include "support/playtest.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

struct Utilities : testing::Test {
  Playtest game;
  Utils& utils = game.app().utils;
  Ref<Shape> toy = game.app().stage().addRect({10, 10}, white, {.at = {100, 200}});
};

TEST(Colours, AreReadFromSixToEightDigitsAndNothingElse) {
  EXPECT_EQ(hex2rgb("FF0000"), (Color{1, 0, 0, 1}));
  // 33 in hexadecimal is 51, and 51 / 255 = 0.2; 80 is 128. In the next line a lone seventh digit
  // is read as a number by itself, so f gives 15 and not 255.
  EXPECT_EQ(hex2rgb("0033ff80"), (Color{0, 0.2, 1, 128 / 255.0}));
  EXPECT_EQ(hex2rgb("000000f").a, 15 / 255.0);
  // Too short, too long or not hexadecimal. The sign in "-f0000" matters because common number
  // parsers accept one, and the text has the right length. The error must quote the text.
  for (const char* text : {"", "fff", "#ff0000", "-f0000", "ff00zz", "ff0000ff0"}) {
    EXPECT_THAT([=] { hex2rgb(text); }, testing::ThrowsMessage<Error>(HasSubstr('"' + std::string(text) + '"')));
  }
}

TEST_F(Utilities, ListsAreCutJoinedAndShuffledFairly) {
  const std::vector list{1, 2, 3, 4};
  EXPECT_THAT(Utils::table_chunk(list, 6), ElementsAre(1, 2, 3, 4));
  // The last number is the place to start from, counted from 1: from the third item there are two
  // left, although three were asked for.
  EXPECT_THAT(Utils::table_chunk(list, 3, 3), ElementsAre(3, 4));
  EXPECT_THAT(Utils::table_chunk(list, 0), IsEmpty());
  EXPECT_THAT(Utils::tableMerge(list, {5}), ElementsAre(1, 2, 3, 4, 5));
  // A cut at 3 leaves two items in front, while a cut at 4, the length of this list, leaves it
  // whole.
  EXPECT_THAT(Utils::tableTrim(list, 3), Pair(ElementsAre(1, 2), ElementsAre(3, 4)));
  EXPECT_THAT(Utils::tableTrim(list, 4), Pair(list, IsEmpty()));
  EXPECT_THAT(Utils::kvToIndexed(std::map<int, char>{{7, 'a'}}), ElementsAre('a'));

  std::map<std::vector<int>, int> orders;
  int signs = 0, tosses = 0;
  for (int i = 0; i < 6000; ++i) {
    std::vector three{1, 2, 3};
    ++orders[utils.tableShuffle(three)];
    signs += utils.plusOrMinus();
    tosses += utils.coinToss();
  }
  EXPECT_EQ(orders.size(), 6u);
  // 6000 shuffles over 6 orders give 1000 each on average. The standard deviation is about 29, so
  // a fair shuffle stays well within 120.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120);
  EXPECT_NEAR(signs, 0, 300);
  // The toss is not even: the sum expected is -1200 over 6000 tosses, a mean of -0.2.
  EXPECT_NEAR(tosses, -1200, 300);
}

TEST_F(Utilities, CannedTweensTakeTheirTimeAndReturnToWhereTheFirstOneStarted) {
  const struct {
    Task (*start)(const Ref<Node>&);
    Time firstPhase;
    Vec2 firstStop;
    double total;
  } cases[] = {
      {Utils::moveUpDown, 220ms, {100, 192}, 580},           {Utils::moveTriangle, 220ms, {92, 208}, 580},
      {Utils::moveBounce, 300ms, {140, 200}, 1300},          {Utils::moveLeftRightSideways, 250ms, {108, 192}, 850},
      {Utils::moveRightLeftSideways, 250ms, {92, 192}, 850}, {Utils::moveShakeIt, 250ms, {100, 203}, 1250}};
  // moveUpDown, for instance, must be 8 units up after 220 ms and finished after 580 ms. took
  // stays 0 if the task never reports its end, which then fails the check of the total.
  for (const auto& [start, firstPhase, firstStop, total] : cases) {
    const Time began = game.now();
    Vec2 reached;
    double took = 0;
    start(toy).then([&] { took = (game.now() - began).count(); });
    toy->after(firstPhase, [&] { reached = toy->position(); });
    game.wait(2s);
    EXPECT_THAT(reached, IsAt(firstStop));
    EXPECT_NEAR(took, total, 1e-3);
    EXPECT_THAT(toy->position(), IsAt({100, 200}));
  }
  // The resting place is remembered from the first tween. Moving the node while it is idle does
  // not change it, so the next tween still ends at {100, 200}.
  toy->moveTo({0, 0});
  Utils::moveTriangle(toy);
  game.wait(1s);
  EXPECT_THAT(toy->position(), IsAt({100, 200}));
}

TEST_F(Utilities, AnyAnimationEndsOnceAndAtRestUnlessItIsCancelled) {
  std::set<long> lengths;
  for (int i = 0; i < 60; ++i) {
    int ends = 0;
    const Time began = game.now();
    utils.doAnimation(toy).then([&] {
      ++ends;
      lengths.insert(std::lround((game.now() - began).count()));
    });
    if (i == 59) utils.cancelAllTweens();
    // Outlasts the longest animation, 1250 ms. The callback refers to variables of this round, so
    // it has to run before the round ends. The last round is cancelled and must not call it.
    game.wait(1300ms);
    EXPECT_EQ(ends, i == 59 ? 0 : 1);
    EXPECT_EQ(toy->xScale, 1);
    // A whole turn counts as rest, so 360 passes as well as 0.
    EXPECT_EQ(std::remainder(toy->rotation, 360), 0);
  }
  // 60 rounds are enough for each of the five lengths to turn up, whichever animation is picked.
  EXPECT_THAT(lengths, ElementsAre(500, 580, 600, 850, 1250));
}

// The node is at rest the moment its animation is cut, so whatever the canceller does to it next stands.
TEST_F(Utilities, ACannedTweenThatIsCutShortLeavesItsNodeAtRestAtOnce) {
  const std::function<void()> cuts[] = {[&] { toy->cancelTweens(); }, [&] { utils.cancelAllTweens(); },
                                        [&] { utils.cancelAllTimersAndTweens(); }};
  for (const auto& cut : cuts) {
    Utils::moveUpDown(toy);
    game.wait(100ms);
    // Makes sure the tween is under way, as otherwise the checks after the cut would prove
    // nothing.
    ASSERT_NE(toy->y, 200);
    cut();
    EXPECT_THAT(toy->position(), IsAt({100, 200}));
    // Moves the node right after the cut and lets a frame pass. A tween that was still alive would
    // pull it back.
    toy->moveTo({300, 500});
    game.wait(frameTime);
    EXPECT_THAT(toy->position(), IsAt({300, 500}));
    toy->moveTo({100, 200});
  }
}

TEST_F(Utilities, ATappedButtonSwellsRefusesMeanwhileAndCallsBack) {
  const auto button = game.app().stage().add<SwellingButton>("Assets/Images/loading.png");
  int calls = 0;
  button->callback = [&] { ++calls; };
  EXPECT_TRUE(Utils::buttonTapped(button, 50, 100ms));
  game.wait(100ms);
  EXPECT_THAT(button->size(), IsAt({96, 96}));
  // The first 100 ms have brought the button to full size, and it still has to shrink. A tap in
  // that time is refused with false and adds no call, so calls ends at 1.
  EXPECT_FALSE(Utils::buttonTapped(button, 50, 100ms));
  game.wait(100ms);
  EXPECT_THAT(button->size(), IsAt(utils.getImageSize("Assets/Images/loading.png")));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Utils::buttonTapped(button, 50, 100ms));
}

TEST_F(Utilities, AnswerQuestionsAboutListenersFilesAndTexts) {
  const Task tap = toy->onTap([](const Tap&) { return true; });
  EXPECT_EQ(utils.hasEventListener(*toy, "tap"), true);
  EXPECT_EQ(utils.hasEventListener(*toy, "tap", tap), true);
  EXPECT_EQ(utils.hasEventListener(*toy, "touch", tap), false);
  // An empty event name is neither yes nor no: the answer is empty and the console says why.
  EXPECT_EQ(utils.hasEventListener(*toy, ""), std::nullopt);
  EXPECT_EQ(game.console.back(), "Second argument must be the name of an event");

  EXPECT_TRUE(utils.fileExists("Roboto-Bold.ttf"));
  EXPECT_FALSE(utils.fileExists("Assets"));
  EXPECT_THROW(utils.fileExists(""), Error);
  EXPECT_EQ(utils.getAudioFilename("a"), "a.ogg");
  EXPECT_EQ(Playtest({.device = {.platform = "Mac OS X"}}).app().utils.getAudioFilename("a"), "a.m4a");

  game.console.clear();
  utils.log("tag", "message");
  utils.log("tag", "message", {1, "a"});
  // Nested entries are indented by where their value begins: "  [ab] => " is 10 characters wide,
  // so the inner brace stands at 10 and the inner entry at 12. List items are numbered from 1, and
  // an empty line closes the output.
  utils.print_r({{"ab", {"x"}}, {"n", 2}});
  EXPECT_THAT(game.console, ElementsAre("tag - message ", "tag - message - [1,\"a\"]", MatchesRegex("table: .* \\{"),
                                        MatchesRegex("  \\[ab\\] => table: .* \\{"), "            [1] => \"x\"",
                                        "          }", "  [n] => 2", "}", ""));
}

TEST(Strpos, FindsPatternsAndNeverThrows) {
  const std::string deep(300, '(');
  std::string deeplyOptional;
  for (int i = 0; i < 300; ++i) deeplyOptional += "a?";
  // Patterns follow Lua, and positions count from 1. A search from 2 skips the egg at 1 and finds
  // the one at 7; a start past the end finds nothing. In "THE (quick) fox" the frontier %f[%a]
  // also holds before T, but %l+ wants a small letter, so the match is at 6.
  const struct {
    std::string text, pattern;
    int start;
    std::optional<int> position;
  } cases[] = {
      {"egg-1 egg-2", "egg%-[0-9]", 2, 7},
      {"egg", "g", 9, std::nullopt},
      {"egg-12", "%d", 0, 5},
      {"egg-12", "%d%d$", 0, 5},
      {"egg-12", "^e%a+", 0, 1},
      {"egg-12", "^g", 0, std::nullopt},
      {"wrap31.png", "%.png", 0, 7},
      {"wrap31.png", "[^%a]", 0, 5},
      {"a-b", "[%-x]", 0, 2},
      {"x]y", "[]]", 0, 2},
      {"aaab", "a-b", 0, 1},
      {"egg", "eg?g", 0, 1},
      {"f(a(b)c) d", "%b()", 0, 2},
      {"THE (quick) fox", "%f[%a]%l+", 0, 6},
      {"abab", "(ab)%1", 0, 1},
      {"ab", "()b", 0, 2},
      {"egg-12", "%D", 1, 1},
      // Patterns that make no sense.
      {"abc", "[a", 0, std::nullopt},
      {"abc", "%", 0, std::nullopt},
      {"abc", "(a", 0, std::nullopt},
      {"abc", "a)", 0, std::nullopt},
      {"abc", "%1", 0, std::nullopt},
      {"abc", "%b(", 0, std::nullopt},
      {"abc", "%fa", 0, std::nullopt},
      {"abc", deep, 0, std::nullopt},
      {std::string(300, 'a'), deeplyOptional, 0, std::nullopt},  // Too deep to follow.
  };
  for (const auto& [text, pattern, start, position] : cases) {
    std::optional<int> found;
    // A malformed pattern and one that nests too deep give the same empty answer as a pattern that
    // does not match, so the caller has no error to catch.
    EXPECT_NO_THROW(found = Utils::strpos(text, pattern, start)) << pattern;
    EXPECT_EQ(found, position) << pattern;
  }
}

TEST(SceneParameters, ComeBackWhenSoundAndCountAsAbsentWhenNot) {
  using nlohmann::json;
  // Makes an array of six copies of the object. The unsound case below has a single entry and is
  // dropped.
  const json entries(6, {{"wrap", "wrap31"}, {"isFinished", true}});
  const json sound{{"screen", "game"},
                   {"params", {{"wrapName", "wrap38"}}},
                   {"gameplay", 4},
                   {"eggType", 2},
                   {"rgbRandom", -1},
                   {"eggWrapsTop", entries},
                   {"toysTable", json(6, "1.png")}};
  EXPECT_EQ(SceneParams::fromJson(sound).toJson(), sound);
  // A number written as text is accepted here, while the empty text below is not.
  EXPECT_EQ(SceneParams::fromJson({{"eggType", "3"}}).eggType, 3);

  const json unsound{{"screen", 1},
                     {"params", "x"},
                     {"wrapName", "../wrap31"},
                     {"gameplay", 2.5},
                     {"eggType", ""},
                     {"rgbRandom", 0},
                     {"currentWrap", 7},
                     {"eggWrapsTop", {entries[0]}},
                     {"toysTable", json(6, "12.png")}};
  // Each unsound value is left out by itself rather than refused with an error, so what remains is
  // an empty object.
  EXPECT_EQ(SceneParams::fromJson(unsound).toJson(), json::object());
}

TEST_F(Utilities, ThingsCollideWhenTheyShareEvenAnEdge) {
  Group& stage = game.app().stage();
  const auto box = stage.addRect({100, 100}, white);
  // The half widths add up to 50 + 5 = 55. At 55 the edges just touch, which counts; at 56 there
  // is a gap of one unit, sideways or upwards.
  for (const auto& [at, collides] :
       {std::pair{Vec2{0, 0}, true}, {{55, 0}, true}, {{56, 0}, false}, {{0, -56}, false}}) {
    EXPECT_EQ(Utils::hasCollided(box, stage.addRect({10, 10}, white, {.at = at})), collides) << at.x << ", " << at.y;
  }
  // An empty reference collides with nothing and must not be followed.
  EXPECT_FALSE(Utils::hasCollided(box, {}));
}

}  // namespace
}  // namespace fennel
