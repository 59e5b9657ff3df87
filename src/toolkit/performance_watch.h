#pragma once

#include "services/actor.h"

namespace fennel {

// A meter for development: the frame rate, the memory in use and the texture memory, kept in front of its siblings.
class PerformanceWatch : public Actor {
 public:
  enum class RoundMode { down, up, nearest, none };

  struct Options {
    struct {
      std::string string = "%.02f";
      int countDelay = 20;  // Frames between readings.
      bool multipleOf30 = false;
      bool ignoreMultipleUnder30 = true;
      RoundMode roundMode = RoundMode::nearest;
      bool capAt60 = true;
    } fps;
    struct {
      std::string string = "%0.02f";
      int countDelay = 20;
      bool useMB = false;
    } memory;
  };

  PerformanceWatch(Group& parent, App& app);

  // What the meter shows after a frame of this length.
  double shownRate(Time frame) const;

  Options options;
  Ref<Shape> bkg;
  Ref<Label> fpsText, memoryText, textText;

 private:
  void update();
  void showRate(Time frame);
  void showMemory();

  int frames_ = 0;
  // The game clock always steps evenly, so only the real one can tell a slow frame.
  std::chrono::steady_clock::time_point previousFrame_ = std::chrono::steady_clock::now();
};

}  // namespace fennel
