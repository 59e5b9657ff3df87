#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/time.h"

namespace fennel {

// Many pictures packed into one file. Frames are numbered from 1.
struct Sheet {
  struct Frame {
    std::string name;
    Rect stored;  // In the sheet, whose whole is `contentSize` however fine the file is.
    Vec2 offset;  // Of the stored part inside the untrimmed picture.
    Vec2 size;    // Of the untrimmed picture.
  };

  std::string file;
  Vec2 contentSize;
  std::vector<Frame> frames;
};

using SheetRef = std::shared_ptr<const Sheet>;

struct SheetFrame {
  SheetRef sheet;
  int number = 1;

  // Throws Error when the sheet has no such frame.
  const Sheet::Frame& record() const;
};

struct Sequence {
  std::string name;
  std::vector<int> frames;
  Time time{};        // Of one pass.
  int loopCount = 0;  // 0 repeats until stopped.
};

}  // namespace fennel
