/*
 * Shows frame rate, heap use and texture memory on a small panel. update runs on every frame, but
 * rewrites the labels only when the frame count is a multiple of their countDelay.
 */
#include "toolkit/performance_watch.h"

#include <fmt/printf.h>

#include "engine/device/memory.h"

namespace fennel {

PerformanceWatch::PerformanceWatch(Group& parent, App& app) : Actor(parent, app) {
  const Vec2 content = screen().content;
  bkg = addRoundedRect(content * Vec2{0.2, 0.055}, content.x * 0.015, white, {.anchor = Anchor::topLeft, .alpha = 0});

  const Lettering lettering{.font = "Courier New Bold", .size = 0.075 * bkg->width(), .color = black};
  Vec2 pen{0.1 * bkg->width(), 0};
  const auto addLine = [&](const char* text) {
    const auto line = addLabel(text, lettering, {.at = pen, .anchor = Anchor::topLeft});
    pen.y += 0.75 * line->height();
    return line;
  };
  fpsText = addLine("FPS: ");
  memoryText = addLine("MEM: 0.00");
  textText = addLine("TEX: 0.00");
  // No frame has been measured yet, so the first reading comes from the nominal frameTime.
  showRate(frameTime);

  moveTo({5, 70});
  onFrame([this] { update(); });
}

void PerformanceWatch::update() {
  const auto time = std::chrono::steady_clock::now();
  // A delay of 0 or less counts as 1, which avoids a division by zero and refreshes on every
  // frame.
  const auto due = [this](int countDelay) { return frames_ % std::max(countDelay, 1) == 0; };
  ++frames_;
  if (due(options.memory.countDelay)) showMemory();
  if (due(options.fps.countDelay)) showRate(time - previousFrame_);
  // Stored on every frame, so the rate shown is that of the latest frame and not an average since
  // the last reading.
  previousFrame_ = time;
  toFront();
}

double PerformanceWatch::shownRate(Time frame) const {
  const auto& fps = options.fps;
  const double rate = fps.capAt60 ? std::min(1s / frame, 60.0) : 1s / frame;
  // With multipleOf30 on, a 25 ms frame gives 40, shown as 30 when rounded down or to the nearest,
  // and as 60 when rounded up. A rate of 24 stays 24 while ignoreMultipleUnder30 is set.
  if (!fps.multipleOf30 || (fps.ignoreMultipleUnder30 && rate < 30)) return rate;
  switch (fps.roundMode) {
    case RoundMode::down: return std::floor(rate / 30) * 30;
    case RoundMode::up: return std::ceil(rate / 30) * 30;
    case RoundMode::nearest: return std::round(rate / 30) * 30;
    default: return rate;
  }
}

void PerformanceWatch::showRate(Time frame) {
  fpsText->setText("FPS: " + fmt::sprintf(options.fps.string, shownRate(frame)));
}

void PerformanceWatch::showMemory() {
  const auto& memory = options.memory;
  const double kilobytes = static_cast<double>(heapBytesInUse()) / 1024;
  memoryText->setText("MEM: " + fmt::sprintf(memory.string, memory.useMB ? kilobytes / 1000 : kilobytes) +
                      (memory.useMB ? " Mb" : " Kb"));
  textText->setText(fmt::sprintf("TEX: %.1f MB", static_cast<double>(display().pictures.bytesInUse()) / 1e6));
}

}  // namespace fennel
