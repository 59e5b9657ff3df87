#pragma once

#include "services/app.h"

namespace fennel {

inline constexpr std::array<std::string_view, 9> pastels{"ffb2b9", "ffe0b8", "ffffb7", "b8ffc8", "b9e1ff",
                                                         "d3dffa", "dec2e1", "f4d9e2", "f8e8de"};

// A list of hexadecimal colours, of which each particle takes one.
using HexColors = std::vector<std::string_view>;

// The bounds of a particle's scale.
struct Tenths {
  double min = 10, max = 10;
};

struct BurstConfig {
  int count = 0;
  Time time{};  // Of each particle's flight.
  Vec2 spawn;
  Vec2 spawnVar;  // Half the spawn box.
  Vec2 max;       // Stars travel up to this far either way; confetti travels exactly this far.
  double rotation = 180;
  Tenths size;
  Time pDelay{};            // From one particle to the next.
  std::string_view pImage;  // A frame; for confetti also "rect".
  HexColors color;
  double endAlpha = 1;
  Blend blendMode = Blend::normal;
};

// Short bursts of stars, dots and confetti. Each is a new group in the parent, whose particles remove themselves.
// Use one of the two kinds below, made on the spot: CartoonFX(app_).emitSmallStarsFromPoint(*this, at).
class Bursts {
 public:
  // Makes the configuration's travel positive.
  Ref<Group> emitSmallStars(Group& parent, BurstConfig& config) const;
  Ref<Group> emitSmallStars(Group& parent, BurstConfig&& config) const { return emitSmallStars(parent, config); }
  Ref<Group> emitConfetti(Group& parent, const BurstConfig& config) const;

  Ref<Group> emitConfettiAround(Group& parent, const Rect& box) const;
  Ref<Group> emitSmallStarsAround(Group& parent, double x, double halfWidth, double y1, double y2) const;
  // The names are "red", "yellow", "green" and "blue".
  Ref<Group> emitSmallStarsFromPointWithColor(Group& parent, Vec2 at, std::string_view colorName) const;

 protected:
  struct Kind {
    SheetFiles sheet;
    bool pastelByDefault;  // Else a burst without colours keeps those of its frame.
    bool heedsBlendMode;
    bool printsColorNames;
    int namedColorCount;
    Tenths firstStarsAround;
  };

  Bursts(App& app, const Kind& kind) : app_(app), kind_(kind) {}

  int draw(double low, double high) const { return app_.random.between(low, high); }
  Vec2 travel(int low, int high, int step) const { return Vec2{draw(low, high), draw(low, high)} * step; }

  App& app_;

 private:
  Vec2 drawAround(Vec2 centre, Vec2 reach) const;
  Ref<Leaf> addFrame(Group& burst, std::string_view frame) const;
  void dress(Leaf& particle, const BurstConfig& config, std::span<const std::string_view> tints) const;
  void launch(Leaf& particle, const BurstConfig& config, int number, Vec2 offset, double endAlpha) const;

  Kind kind_;
};

// The pastel bursts.
class CartoonFX : public Bursts {
 public:
  explicit CartoonFX(App& app);

  Ref<Group> emitSmallStarsFromPoint(Group& parent, Vec2 at) const;
  Ref<Group> emitSmallStarsFromPointUpAndDown(Group& parent, Vec2 at) const;
  Ref<Group> emitSmallCirclesFromPoint(Group& parent, Vec2 at) const;
};

// The bursts of the egg-basket game, which have hearts too, and can glow.
class GamesCartoonFX : public Bursts {
 public:
  explicit GamesCartoonFX(App& app);

  Ref<Group> emitMicroStarsFromPoint(Group& parent, Vec2 at) const;
  Ref<Group> emitHearts(Group& parent, Vec2 at) const;
  Ref<Group> emitSmallStarsFromPoint(Group& parent, Vec2 at, HexColors tints = {}) const;
  Ref<Group> emitCardsStars(Group& parent, Vec2 at) const;
  Ref<Group> emitSmallCirclesFromPoint(Group& parent, Vec2 at, HexColors tints) const;
  Ref<Group> emitSmallHeartsFromPoint(Group& parent, Vec2 at, HexColors tints) const;
  Ref<Group> emitSmallCirclesFromPointWithColor(Group& parent, Vec2 at, HexColors tints) const;

 private:
  void pop() const { app_.sound_controls.play_effect("fireworks-pop"); }
};

}  // namespace fennel
