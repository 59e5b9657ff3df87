#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/config.h"

namespace fennel {

// An image that swells and settles when `buttonTapped` is called on it.
struct SwellingButton : Image {
  using Image::Image;

  bool isTapped = false;
  std::optional<Vec2> orgSize;
  std::function<void()> callback;
};

// Small operations that everything uses. Positions in lists count from 1.
class Utils {
 public:
  explicit Utils(Engine& engine);

  const bool isSimulator, isIOS, isAndroid, isWin, isMac;

  template <class List>
  List& tableShuffle(List& list) {
    engine_.random.shuffle(list);
    return list;
  }

  template <class List>
  static auto table_chunk(const List& list, int n, int start = 1) {
    const auto at = [&](int position) { return std::begin(list) + std::clamp<int>(position - 1, 0, std::ssize(list)); };
    return std::vector(at(start), at(start + std::max(n, 0)));
  }

  template <class List>
  static auto tableClone(const List& list) {
    return std::vector(std::begin(list), std::end(list));
  }

  template <class List>
  static auto tableMerge(const List& a, const List& b) {
    auto both = tableClone(a);
    both.insert(both.end(), std::begin(b), std::end(b));
    return both;
  }

  // Splits the list before position n, unless that is its last position or beyond.
  template <class List>
  static auto tableTrim(const List& list, int n) {
    const int size = static_cast<int>(std::size(list));
    const int head = n < size ? n - 1 : size;
    return std::pair(table_chunk(list, head), table_chunk(list, size - head, head + 1));
  }

  template <class Table>
  static auto kvToIndexed(const Table& table) {
    std::vector<typename Table::mapped_type> values;
    for (const auto& [key, value] : table) values.push_back(value);
    return values;
  }

  Vec2 getImageSize(std::string_view file) { return engine_.display.pictures.naturalSize(file); }
  static Color hex2rgb(std::string_view text) { return fennel::hex2rgb(text); }
  void cancelAllTimers() { engine_.scheduler.cancelAllTimers(); }
  void cancelAllTweens() { engine_.scheduler.cancelAllTweens(); }
  void cancelAllTimersAndTweens();
  int plusOrMinus() { return engine_.random.between(0, 1) * 2 - 1; }
  // +1 four times in ten, else -1.
  int coinToss() { return engine_.random.between(1, 10) < 5 ? 1 : -1; }

  // Whether the two overlap on the screen, if only by an edge.
  static bool hasCollided(const Ref<Node>& a, const Ref<Node>& b) {
    return a && b && a->contentBounds().meets(b->contentBounds());
  }
  // The event is "touch" or "tap".
  std::optional<bool> hasEventListener(const Node& node, std::string_view event,
                                       const std::optional<Task>& listener = {});

  // In the media folder unless told. Throws Error without a file name.
  bool fileExists(std::string_view file) const { return fileExists(file, engine_.media); }
  static bool fileExists(std::string_view file, const Folder& folder);
  std::string getAudioFilename(const std::string& base) const { return base + (isIOS || isMac ? ".m4a" : ".ogg"); }
  // The position of the first match of the pattern at or after `start`. Patterns are described in utils.cpp; one that
  // makes no sense matches nothing.
  static std::optional<int> strpos(const std::string& text, const std::string& pattern, int start = 0);
  void log(std::string_view tag, std::string_view message);
  void log(std::string_view tag, std::string_view message, const nlohmann::json& value);
  void print_r(const nlohmann::json& value);

  // Canned tweens. Each answers its last phase, to be awaited or followed. Those that move a node go round, and back
  // to, its `rest`: the place and scale at which the first of them found it. One that is cut short, as when every
  // tween of the app is cancelled, puts the node where it would have ended at the moment it is cut.
  static Task moveShake(const Ref<Node>& node, double amplitude = 8);
  // The furthest that moveShake turns a node, either way. Its ease overshoots the swing from -amplitude / 2 up to
  // amplitude by a tenth of the way, which comes to a little over 1.15 times the amplitude.
  static constexpr double moveShakeTurn(double amplitude) { return 1.16 * amplitude; }
  static void shakeObject(const Ref<Node>& node, double amplitude = 8) { moveShake(node, amplitude); }
  static Task moveUpDown(const Ref<Node>& node);
  static Task moveTriangle(const Ref<Node>& node);
  static Task moveShakeLeftRight(const Ref<Node>& node);
  static Task moveBounce(const Ref<Node>& node) { return moveShakeLeftRight(node); }
  static Task moveLeftRightSideways(const Ref<Node>& node);
  static Task moveRightLeftSideways(const Ref<Node>& node);
  static Task moveShakeIt(const Ref<Node>& node);
  Task moveRotate(const Ref<Node>& node, Time time = 500ms);
  Task moveZoomIn(const Ref<Node>& node, Time time = 300ms);
  // One of eight, at random.
  Task doAnimation(const Ref<Node>& node);
  // Answers false while an earlier press is still running.
  static bool buttonTapped(const Ref<SwellingButton>& button, double percentage, Time time);

 private:
  Engine& engine_;
};

}  // namespace fennel
