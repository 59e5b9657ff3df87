/*
 * Plays every game in one run, then expects the engine's counts, apart from loaded sounds, to be
 * back at their starting values and a single back key to quit.
 */
#include "support/tour.h"

namespace fennel {
namespace {

TEST(Tour, EveryGameIsPlayedToItsEndInOneRunAndLeavesNothingBehind) {
  Playtest game;
  Engine::Stats firstVisit = game.engine().stats();
  playEveryGame(game);

  firstVisit.sounds = game.engine().stats().sounds;
  EXPECT_EQ(game.engine().stats(), firstVisit);
  EXPECT_GE(game.app().played_objects.size(), 6u);
  game.back();
  EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace fennel
