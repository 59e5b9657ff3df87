#pragma once

#include <SDL_video.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// Times frames, the same way in the game and in the floor, and reports on standard output for bench.py to read. Both
// keep the game's pace of 60 frames a second, as the real loop does: a renderer that has slept between frames is
// slower to wake than one that runs flat out, so that a loop timed flat out would not be the same kind of loop.
class Probe {
 public:
  template <class Frame>
  void time(const std::string& scene, Frame frame) {
    std::this_thread::sleep_until(due_);
    const auto start = std::chrono::steady_clock::now();
    due_ = start + std::chrono::microseconds(16'667);
    frame();
    // The renderer works on threads of its own, and a frame is not over until they are done.
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;

    if (times_.empty()) {
      std::puts("first frame");
      std::fflush(stdout);
      times_[scene];
    } else {
      times_[scene].push_back(took.count());
    }
  }

  void report() {
    for (auto& [scene, times] : times_) {
      if (times.empty()) continue;
      std::ranges::sort(times);
      std::printf("frames %s %zu %f %f %f\n", scene.c_str(), times.size(), times[times.size() / 2],
                  times[times.size() * 99 / 100], times.back());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory %f\n", static_cast<double>(usage.ru_maxrss) / 1024);
  }

 private:
  std::map<std::string, std::vector<float>> times_;
  std::chrono::steady_clock::time_point due_;
};

}  // namespace bench
