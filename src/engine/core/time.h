#pragma once

#include <chrono>

namespace fennel {

using namespace std::chrono_literals;

// A span of game time, or a moment counted from the start of the game.
using Time = std::chrono::duration<double, std::milli>;

inline constexpr int framesPerSecond = 60;
inline constexpr Time frameTime = Time(1s) / framesPerSecond;

}  // namespace fennel
