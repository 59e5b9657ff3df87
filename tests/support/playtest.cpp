/*
 * Sets up a game for a test, gathers its console lines, and lets the test search what is
 * displayed, wait in game time and look up recorded events. Searches take a fresh survey in all,
 * which allFrom and find narrow down, so a result is only as recent as the call. The waiting
 * methods go through waitUntil, which moves the game on frame by frame. The PrintTo functions make
 * failed expectations readable.
 */
#include "support/playtest.h"

#include <fmt/core.h>

namespace fennel {
namespace {

Surroundings surroundingsOf(const Start& start, std::vector<std::string>& console) {
  Surroundings surroundings{.mediaFolder = start.mediaFolder,
                            .dataFolder = start.dataFolder,
                            .pixels = start.pixels,
                            .seed = start.seed,
                            .sound = start.sound,
                            .device = start.device,
                            .journal = {.console = [&console](std::string_view line) { console.emplace_back(line); }},
                            .window = start.window};
  // A fixed start for tests that name none, so that what depends on the date comes out the same in
  // each run.
  if (!surroundings.device.startDate) surroundings.device.startDate = 1'741'348'800;
  return surroundings;
}

bool endsInName(std::string_view path, std::string_view name) {
  // Matches whole path parts: Egg/play3-egg.png fits play3-egg.png but not egg.png, as the
  // character before that is a hyphen. Equal lengths are settled by the first comparison, so the
  // index stays in range.
  return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

}  // namespace

Playtest::Playtest(const Start& start) : Puppet(surroundingsOf(start, console)) {
  if (!start.scene.empty()) app().gotoScene(start.scene);
}

Playtest::~Playtest() {
  if (missingFilesExpected) return;
  for (const std::string& line : console) EXPECT_FALSE(line.starts_with("cannot load ")) << line;
}

std::vector<Sight> Playtest::all(std::string_view name) {
  std::vector<Sight> sights = engine().display.survey();
  std::erase_if(sights, [name](const Sight& sight) {
    // One match among file, frame and text is enough to stay, and an empty name keeps everything.
    return !name.empty() && !endsInName(sight.file, name) && sight.frame != name && sight.text != name;
  });
  return sights;
}

std::vector<Sight> Playtest::allFrom(std::string_view partOfFile) {
  std::vector<Sight> sights = all();
  std::erase_if(sights, [partOfFile](const Sight& sight) { return sight.file.find(partOfFile) == std::string::npos; });
  return sights;
}

Sight Playtest::find(std::string_view name) {
  const std::vector<Sight> sights = all(name);
  if (sights.empty())
    throw Error(fmt::format("\"{}\" is not to be seen in {} at {:.0f} ms", name, scene(), now().count()));
  return sights.back();
}

void Playtest::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  // Four steps from 0 to 100 move to 25, 50, 75 and 100; with no steps the finger only goes down
  // and up.
  for (int step = 1; step <= steps; ++step) move(from + (to - from) * step / steps);
  up(to);
}

bool Playtest::waitUntil(const std::function<bool()>& condition, Time patience) {
  // The condition comes before the clock, so one that already holds passes without a frame, and
  // one that comes true in the last frame still counts.
  for (const Time end = now() + patience; !condition(); frame()) {
    if (now() >= end || hasQuit()) return false;
  }
  return true;
}

bool Playtest::waitToSee(std::string_view name, Time patience) {
  return waitUntil([&] { return sees(name); }, patience);
}

bool Playtest::waitForScene(std::string_view name, Time patience) {
  return waitUntil([&] { return scene() == name && !engine().scenes.changing(); }, patience);
}

std::vector<double> Playtest::timesHeard(std::string_view sound, Time since) const {
  std::vector<double> times;
  for (const auto& [time, event] : events) {
    const auto* started = std::get_if<event::Sound>(&event);
    if (started && time >= since && endsInName(started->file, sound))
      times.push_back(std::round((time - since).count()));
  }
  return times;
}

int Playtest::saves(std::string_view key) const {
  return static_cast<int>(std::ranges::count(logged<event::Save>(), key, &event::Save::key));
}

Bitmap::Pixel Playtest::pixelAt(const Bitmap& shot, Vec2 point) {
  const Vec2 pixel = point * app().screen.scale;
  return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

bool Playtest::paintsWholeScreen() {
  constexpr Color unpainted{1, 0, 1};
  Display& display = engine().display;
  const Color background = std::exchange(display.background, unpainted);
  const Bitmap shot = engine().screenshot();
  display.background = background;
  // Pixels still in the odd background colour were covered by nothing. A few are let pass: a shot
  // of 320 by 480 may have up to 159.
  return std::ranges::count(shot.pixels, Bitmap::Pixel{255, 0, 255, 255}) < std::min(shot.width, shot.height) / 2;
}

// Has to stay in the namespace of its argument's type, as that is where GoogleTest finds it.
void PrintTo(const Vec2& point, std::ostream* out) { *out << fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{:.2f}, {:.2f}, {:.2f}, {:.2f}]", rect.xMin, rect.yMin, rect.xMax, rect.yMax);
}

void PrintTo(const Bitmap::Pixel& pixel, std::ostream* out) {
  *out << fmt::format("rgb({}, {}, {})", pixel.r, pixel.g, pixel.b);
}

void PrintTo(const Engine::Stats& stats, std::ostream* out) {
  *out << fmt::format("{} nodes, {} tweens, {} timers, {} listeners, {} bodies, {} sounds, {} texture bytes",
                      stats.nodes, stats.tweens, stats.timers, stats.listeners, stats.bodies, stats.sounds,
                      stats.textureBytes);
}

}  // namespace fennel
