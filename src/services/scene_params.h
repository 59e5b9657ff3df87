#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fennel {

inline constexpr int eggsPerGame = 6;

struct EggEntry {
  std::string wrap;
  bool isFinished = false;
};

// What one scene hands to the next.
struct SceneParams {
  // Hand-overs.
  std::optional<std::string> screen;          // The scene to restart,
  std::shared_ptr<const SceneParams> params;  // and what it is given.
  std::optional<std::string> next_scene;      // The scene after an advert.
  std::optional<std::string> previous;        // The scene to return to,
  std::optional<std::string> coming_from;     // as the older scenes call it.

  // The prize of the daily spin.
  std::optional<std::string> wrapName;
  std::optional<int> gameplay;   // The opener, 1 to 4.
  std::optional<int> eggType;    // The animal egg, 1 to 3.
  std::optional<int> rgbRandom;  // The tint, -1 or 1.

  // A game of six eggs in progress.
  std::optional<std::vector<EggEntry>> eggWrapsTop;
  std::optional<std::vector<std::string>> toysTable;
  std::optional<int> currentWrap;  // 1 to 6.

  // A parameter that is out of range or of the wrong type counts as absent.
  static SceneParams fromJson(const nlohmann::json& table);
  nlohmann::json toJson() const;
};

}  // namespace fennel
