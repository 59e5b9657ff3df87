/*
 * Puts the three gumball machines on the stage one at a time, without the game around them, and
 * checks their timing, the egg they choose and the walls that hold the eggs in. Shop's install()
 * replaces the machine and keeps the script that its show() returns, press() touches a play
 * button, and finishes() waits for that script to end. A press has no effect while the machine is
 * still fading in, so the tests wait between install() and press().
 */
#include <fmt/core.h>

#include "eggs/gumball/bowl_machines.h"
#include "eggs/gumball/column_machine.h"
#include "eggs/sound_keys.h"
#include "support/playtest.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

using testing::ElementsAre;

constexpr Vec2 sixteenByTen{800, 1280};

// One machine at a time, in front of a home scene that gets no touches.
struct Shop : Playtest {
  explicit Shop(const Start& start = {}) : Playtest(start) {
    app().sound_controls.prepare_effect(eggGameSounds() + machineSounds());
    app().physics.start();
    app().stage().add<Blocker>();
  }

  void install(int number) {
    // The old machine has to go first, or its eggs and buttons would still be found by eggs() and
    // press(). Only the numbers 1 to 3 make a new one.
    if (machine) machine->destroy();
    if (number == 1) machine = app().stage().add<Gumball1>(app());
    if (number == 2) machine = app().stage().add<Gumball2>(app());
    if (number == 3) machine = app().stage().add<Gumball3>(app());
    running = machine->show();
  }

  void press(int button = 0) { tap(all("Gumball/btn-play.png").at(button).bounds.centre()); }
  std::vector<Sight> eggs() { return all("egg-types.png"); }
  bool finishes() {
    return waitUntil([this] { return running.finished(); }, 10s);
  }

  const Vec2 centre{app().screen.cx, app().screen.cy};
  Ref<GumballMachine> machine;
  Script running;
};

TEST(GumballMachines, KeepTheirTimesAndLeaveTheEggTheyReport) {
  const struct {
    int machine;
    Vec2 pixels;
    int eggs;
    std::string_view shake, drop;
    double shakesAt, dropsAt, doneAt, eggDrop;
  } cases[] = {
      {1, phone, 7, "Eggs-shake1.mp3", "Egg-selected-fall4.mp3", 600, 2580, 5580, 0},
      {1, sixteenByTen, 7, "Eggs-shake1.mp3", "Egg-selected-fall4.mp3", 600, 2580, 5580, -25},
      {2, sixteenByTen, 8, "Machine-shake1.mp3", "Egg-selected-fall4.mp3", 500, 1900, 5100, 30},
      {3, phone, 7, "Game3-Eggs-shake2.mp3", "Game3-Egg-suck1.mp3", 0, 6000, 9000, 15},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.machine);
    Shop shop({.pixels = expected.pixels});
    shop.install(expected.machine);
    shop.wait(1s);
    shop.press();
    EXPECT_TRUE(shop.eggs().empty());
    shop.wait(15s);
    EXPECT_THAT(shop.timesHeard("Eggs-fall2.mp3"), ElementsAre(2000));
    EXPECT_EQ(std::ssize(shop.eggs()), expected.eggs);
    EXPECT_EQ(shop.heard(expected.shake), 0) << "a press during the fade counted";

    shop.press();
    // A tap takes effect one frame before tap() returns, and the expected times count from there.
    // The second press right after it must change nothing: one shake and one drop are still all
    // that is heard.
    const Time pressed = shop.now() - frameTime;
    shop.press();
    ASSERT_TRUE(shop.finishes());
    EXPECT_NEAR((shop.now() - pressed).count(), expected.doneAt, frameTime.count() + 1);
    EXPECT_THAT(shop.timesHeard(expected.shake, pressed), ElementsAre(expected.shakesAt));
    EXPECT_THAT(shop.timesHeard(expected.drop, pressed), ElementsAre(expected.dropsAt));
    ASSERT_EQ(shop.eggs().size(), 1u);
    EXPECT_THAT(shop.centreOf(shop.machine->wrapper()), IsAt(shop.centre + Vec2{0, expected.eggDrop}));
    EXPECT_GT(shop.eggs()[0].bounds.height(), 290);

    shop.machine->destroy();
    EXPECT_EQ(shop.app().physics.bodyCount(), 0);
  }
}

TEST(GumballMachines, BowlsGiveUpTheEggNearestToTheButton) {
  // The wait ends 40 ms before the drop is heard, at 2580 ms for machine 1 and at 6000 ms for
  // machine 3, so the nearest egg is determined just before the machine makes its own choice.
  for (const auto& [number, beforeChoice] : {std::pair{1, 2540ms}, {3, 5960ms}}) {
    Shop shop;
    shop.install(number);
    shop.wait(4s);
    shop.press();
    shop.wait(beforeChoice);
    const Vec2 button = shop.centreOf("Gumball/btn-play.png");
    const Sight nearest =
        std::ranges::min(shop.eggs(), {}, [&](const Sight& egg) { return distance(egg.bounds.centre(), button); });
    ASSERT_TRUE(shop.finishes());
    EXPECT_TRUE(shop.eggs().at(0).node == nearest.node);
  }
}

// A press in the instant that the eggs drop in, while they still overlap, is the hardest on the walls.
TEST(GumballMachines, NoEggEscapesAndTheChosenOneShowsInItsHatch) {
  const struct {
    int machine, button;
    Rect glass;  // Measured from the centre of the screen, as is the hatch.
    Vec2 hatch;
    Time untilChoice;
  } cases[] = {
      {1, 0, {-100, -130, 100, 70}, {0, 190}, 2540ms},    {3, 0, {-105, -50, 105, 165}, {0, -130}, 5960ms},
      {2, 0, {-115, -140, 120, -10}, {-80, 140}, 1860ms}, {2, 1, {-115, -140, 120, -10}, {-1, 140}, 1860ms},
      {2, 2, {-115, -140, 120, -10}, {78, 140}, 1860ms},
  };
  Shop shop;
  for (int round = 0; round < 20; ++round) {
    for (const auto& [machine, button, glass, hatch, untilChoice] : cases) {
      SCOPED_TRACE(fmt::format("round {}, machine {}, button {}", round, machine, button));
      shop.install(machine);
      // The eggs fall 2000 ms after the machine is installed, so the even rounds press as they
      // drop in, and the odd ones after they have had two seconds to settle.
      shop.wait(round % 2 == 0 ? 2s : 4s);
      shop.press(button);
      shop.wait(untilChoice);
      for (const Sight& egg : shop.eggs()) {
        EXPECT_TRUE(glass.contains(egg.bounds.centre() - shop.centre))
            << testing::PrintToString(egg.bounds.centre() - shop.centre);
      }
      shop.wait(1500ms);
      std::vector<Sight> out = shop.eggs();
      // Only the centre of an egg decides whether it is inside. Eggs still behind the glass are
      // taken off the list, and what remains has to be the one chosen egg, near its hatch.
      std::erase_if(out, [&](const Sight& egg) { return glass.contains(egg.bounds.centre() - shop.centre); });
      EXPECT_EQ(out.size(), 1u);
      EXPECT_THAT(out[0].bounds.centre() - shop.centre, IsAt(hatch, 8));
    }
  }
}

}  // namespace
}  // namespace fennel
