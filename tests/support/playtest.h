#pragma once

#include <gmock/gmock.h>

#include "driver/puppet.h"

namespace fennel {

inline constexpr Vec2 phone{720, 1280}, tablet{768, 1024}, tallPhone{1080, 2400};
// 1:1, 5:4, 4:3, 3:2, 16:10, 16:9, 18:9 and 20:9.
inline constexpr std::array<Vec2, 8> screenShapes{
    {{800, 800}, {800, 1000}, tablet, {640, 960}, {800, 1280}, phone, {720, 1440}, tallPhone}};
inline constexpr Vec2 largeTablet{1668, 2388};
// Those, and squat screens of other sizes: 1:1 and 5:4 larger, and a tablet between 4:3 and 3:2 that is as low.
inline constexpr std::array<Vec2, 11> screenShapesAndSquatSizes{{{800, 800},
                                                                 {900, 900},
                                                                 {800, 1000},
                                                                 {1000, 1250},
                                                                 tablet,
                                                                 largeTablet,
                                                                 {640, 960},
                                                                 {800, 1280},
                                                                 phone,
                                                                 {720, 1440},
                                                                 tallPhone}};

// The first node of that kind in the group or below it, front-most child first, passing over those removed.
template <class Kind>
Kind* firstOfKind(const Group& group) {
  for (int i = 0; i < group.count(); ++i) {
    const Ref<Node>& child = group.child(i);
    if (!child) continue;
    if (auto* wanted = dynamic_cast<Kind*>(child.get())) return wanted;
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      if (Kind* wanted = firstOfKind<Kind>(*inner)) return wanted;
    }
  }
  return nullptr;
}

struct Start {
  Vec2 pixels = phone;
  std::uint64_t seed = 1;
  std::string scene;  // Entered after start-up.
  std::string dataFolder;
  std::string mediaFolder;
  Audio::Output sound = Audio::Output::silence;
  Device::Traits device;
  std::shared_ptr<Window> window;
};

// A base of Playtest, so that it is there for the lines that start-up prints.
struct ConsoleLog {
  std::vector<std::string> console;
};

// The real game in a test, seen and heard as a child would. It fails the test if a file was missing.
//
// Things on the screen are named by the end of their file ("btn-home.png"), by their frame's name, or by their text;
// sounds by the end of their file.
class Playtest : public ConsoleLog, public Puppet {
 public:
  explicit Playtest(const Start& start = {});
  ~Playtest();

  // What is visible and not fully transparent, on the screen or off it, back to front.
  std::vector<Sight> all(std::string_view name = {});
  // Those whose file holds this text, as "/Toys/".
  std::vector<Sight> allFrom(std::string_view partOfFile);
  bool sees(std::string_view name) { return !all(name).empty(); }
  // The one in front. Throws when there is none.
  Sight find(std::string_view name);
  Vec2 centreOf(std::string_view name) { return find(name).bounds.centre(); }

  void tapOn(std::string_view name) { tap(centreOf(name)); }
  void drag(Vec2 from, Vec2 to, int steps = 6);
  // Answers whether it came true in time.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Time patience = 60s);
  [[nodiscard]] bool waitToSee(std::string_view name, Time patience = 60s);
  // Waits until that scene is current and its transition is over.
  [[nodiscard]] bool waitForScene(std::string_view name, Time patience = 5s);

  template <class Kind>
  std::vector<Kind> logged() const {
    std::vector<Kind> found;
    for (const TimedEvent& timed : events) {
      if (const auto* event = std::get_if<Kind>(&timed.event)) found.push_back(*event);
    }
    return found;
  }
  // When the sound started, in milliseconds after `since`.
  std::vector<double> timesHeard(std::string_view sound, Time since = 0ms) const;
  int heard(std::string_view sound) const { return static_cast<int>(timesHeard(sound).size()); }
  int saves(std::string_view key) const;

  // The colour at a point of a screenshot, in content units.
  Bitmap::Pixel pixelAt(const Bitmap& shot, Vec2 point);
  // Whether the scene covers the whole screen, so that the background colour shows nowhere.
  bool paintsWholeScreen();

  bool missingFilesExpected = false;
};

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Bitmap::Pixel& pixel, std::ostream* out);
void PrintTo(const Engine::Stats& stats, std::ostream* out);

MATCHER_P2(IsNear, expected, tolerance, "") { return distance(arg, expected) <= tolerance; }
inline auto IsAt(Vec2 point, double tolerance = 0.01) { return IsNear(point, tolerance); }

}  // namespace fennel
