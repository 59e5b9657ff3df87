#include <fmt/core.h>

#include <numeric>

#include "app/scene_table.h"
#include "monkey.h"

namespace fennel {
namespace {

// A longer soak is asked for through the environment: SOAK_SEEDS runs of each scene, from the seed SOAK_FIRST_SEED on.
int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

constexpr Time lengthOfARun = 4min;

Engine::Stats countsOf(Playtest& game) {
  Engine::Stats stats = game.engine().stats();
  stats.sounds = 0;  // Scenes may leave their sounds loaded for the next visit.
  return stats;
}

class Soak : public testing::TestWithParam<std::string> {};

TEST_P(Soak, AToddlerCannotBreakItAndLeavesNothingBehind) {
  const int first = setting("SOAK_FIRST_SEED", 1);
  for (int seed = first; seed < first + setting("SOAK_SEEDS", 2) && !HasFailure(); ++seed) {
    // Flushed before the run, so that a crash also leaves its seed.
    fmt::print(stderr, "{}: seed {}\n", GetParam(), seed);
    const int sceneSalt = std::accumulate(GetParam().begin(), GetParam().end(), 0);
    const Vec2 shape = screenShapes[(seed * 3 + sceneSalt) % screenShapes.size()];
    Playtest game({.pixels = shape / 4, .seed = static_cast<std::uint64_t>(seed)});
    game.frame();
    const Engine::Stats firstVisit = countsOf(game);

    Monkey monkey(game, seed * 1000 + sceneSalt);
    monkey.play(GetParam(), lengthOfARun);
    ASSERT_FALSE(game.hasQuit()) << "quit from " << game.scene();
    ASSERT_TRUE(monkey.goHome()) << "stuck in " << game.scene();
    EXPECT_EQ(countsOf(game), firstVisit);
    for (int channel = 2; channel <= Audio::channelCount; ++channel) {
      EXPECT_FALSE(game.engine().audio.status(channel).loop) << game.engine().audio.status(channel).file;
    }
  }
}

std::string nameOf(const testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, testing::ValuesIn(sceneNames()), nameOf);

}  // namespace
}  // namespace fennel
