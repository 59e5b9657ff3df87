/*
 * Plays the older parental gate in the parents' scene by reading its sum from the drawn texts and
 * tapping an answer. The fixture puts the gate on the stage and notes its complete and cancel
 * signals, in order, in outcomes. The tests compare that list, and the depth of the app's back
 * button stack, where 1 means that the scene's own handler is left alone.
 */
#include "kit/parental_gate.h"
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::ElementsAre;

// The older gate over the parents' area, whose own back handler must outlast it.
struct GateAtPlay : Playtest {
  explicit GateAtPlay(Vec2 pixels = phone) : Playtest({.pixels = pixels, .scene = "common.scene-parents"}) {
    gate->listen(gate->onComplete, [this] { outcomes.push_back("complete"); });
    gate->listen(gate->onCancel, [this] { outcomes.push_back("cancel"); });
  }

  // The question comes first and the four answers follow, in the order that all() gives them. A
  // closed gate yields an empty list.
  std::vector<std::string> figures() {
    std::vector<std::string> texts;
    for (const Sight& sight : all()) {
      if (std::isdigit(sight.text[0])) texts.push_back(sight.text);
    }
    return texts;
  }
  std::string rightAnswer() {
    // For "7 x 8 =" characters 0 and 4 give 7 and 8, hence "56". This holds for factors of one
    // digit.
    const std::string question = figures().at(0);
    return std::to_string((question[0] - '0') * (question[4] - '0'));
  }
  std::string wrongAnswer() { return figures().at(figures().at(1) == rightAnswer() ? 2 : 1); }

  const Ref<kit::ParentalGate> gate = app().stage().add<kit::ParentalGate>(app());
  std::vector<std::string> outcomes;
};

TEST(OlderGate, OffersFourDifferentProductsWithTheRightOneAnywhere) {
  GateAtPlay game;
  std::set<long> places;
  for (int round = 0; round < 40; ++round) {
    const auto figures = game.figures();
    ASSERT_THAT(figures[0], testing::MatchesRegex("[4-9] x [4-9] ="));
    EXPECT_EQ(std::set(figures.begin() + 1, figures.end()).size(), 4);
    // The question stands at 0, so an answer that is found gives 1 to 4. A missing one would give
    // 5 and fail the last check.
    places.insert(std::ranges::find(figures, game.rightAnswer()) - figures.begin());
    game.tapOn(game.wrongAnswer());
    game.wait(620ms);
  }
  EXPECT_THAT(places, ElementsAre(1, 2, 3, 4));
}

TEST(OlderGate, RestsAfterAWrongAnswerAndOpensOnceToTheRightOne) {
  GateAtPlay game;
  game.tapOn(game.wrongAnswer());
  // The rest must last past 520 ms and be over at 580 ms, so a right answer tapped here is
  // ignored.
  game.wait(520ms);
  game.tapOn(game.rightAnswer());
  EXPECT_TRUE(game.sees("button_error.png"));
  EXPECT_THAT(game.outcomes, ElementsAre());

  game.wait(60ms);
  EXPECT_FALSE(game.sees("button_error.png"));
  game.tapOn(game.rightAnswer());
  game.tapOn(game.rightAnswer());
  EXPECT_THAT(game.outcomes, ElementsAre("complete"));
  EXPECT_EQ(game.app().backbutton.depth(), 1);
}

TEST(OlderGate, IsCancelledInThreeWaysEvenWhileItRests) {
  const std::function<void(Playtest&)> ways[] = {
      [](Playtest& game) { game.tapOn("pl_close.png"); },
      [](Playtest& game) {
        game.tap({20, 500});
      },
      [](Playtest& game) { game.back(); },
  };
  for (const auto& cancel : ways) {
    GateAtPlay game;
    game.tapOn("parent_lock.png");
    game.tapOn(game.wrongAnswer());
    game.wait(200ms);
    cancel(game);
    game.wait(100ms);
    // Clearing a cancelled gate and tapping the same point again must not bring a second cancel.
    game.gate->clear();
    game.tap({20, 500});
    game.wait(1s);
    EXPECT_THAT(game.outcomes, ElementsAre("cancel"));
    EXPECT_THAT(game.figures(), ElementsAre());
    EXPECT_EQ(game.app().backbutton.depth(), 1);
  }
}

TEST(OlderGate, PopsOnlyItsOwnBackHandlerWhenItIsCancelledTwice) {
  GateAtPlay game;
  game.tapOn("pl_close.png");
  game.tapOn("pl_close.png");
  game.wait(1s);
  // A second pop would take the scene's handler too and leave 0.
  EXPECT_EQ(game.app().backbutton.depth(), 1);
}

TEST(OlderGate, FitsEveryScreen) {
  for (const Vec2 pixels : screenShapes) {
    GateAtPlay game(pixels);
    const Rect screen = Rect::at({}, game.app().screen.size());
    for (const Sight& part : game.allFrom("/parent-gate/")) {
      EXPECT_TRUE(screen.contains(part.bounds.point(Anchor::topLeft)) &&
                  screen.contains(part.bounds.point(Anchor::bottomRight)))
          << part.file << " on " << testing::PrintToString(pixels);
    }
  }
}

}  // namespace
}  // namespace fennel
