#pragma once

#include "services/app.h"

namespace fennel {

struct EmitterSettings {
  double radiusRange = 100;  // How far a star travels, give or take 30 %.
  double thickness = 1;      // The side of the square that stands in for a missing picture.
  Time particleDuration{};
  double initAlpha = 1;
  double endAlpha = 1;
  std::string_view particleImage;
  Vec2 particleImageSize;
};

// A repeating timer that emits on every tick.
struct Spray {
  Time interval = 10ms;
  int ticks = 10;
  int perTick = 3;
};

// Makes one particle at a time. A particle belongs to its group, and needs no emitter once it is made.
class RadialEmitter : public EmitterSettings {
 public:
  RadialEmitter(App& app, const EmitterSettings& settings) : EmitterSettings(settings), app_(app) {}
  virtual ~RadialEmitter() = default;

  void emit(Group& group, std::optional<Vec2> at) {
    if (isactive && at) addParticle(group, *at);
  }

  void Activate() { isactive = true; }
  void Deactivate() { isactive = false; }
  void Destroy() { Deactivate(); }
  // Tints squares. A red of -1 gives each its own colour, which pictures always get.
  void setColor(double r = -1, double g = -1, double b = -1) { color = Color{r, g, b}; }
  static Vec2 VecFromAngleFixed(double angle, double length = 1) { return Vec2::heading(angle + 90) * length; }

  bool isactive = true;
  std::optional<Color> color;

 protected:
  int draw(double low, double high) const { return app_.random.between(low, high); }
  void spinAndRemove(Node& particle) const;

  App& app_;

 private:
  virtual void addParticle(Group& group, Vec2 at) = 0;
};

// Throws stars or dots outwards from a point.
class StarsEmitter : public RadialEmitter {
 public:
  using RadialEmitter::RadialEmitter;

 private:
  void addParticle(Group& group, Vec2 at) override;
  Color anyColor() const;
};

// Drops paper from above the screen, wherever it is aimed. The pieces fall while the physics world runs.
class ConfettiEmitter : public RadialEmitter {
 public:
  using RadialEmitter::RadialEmitter;

 private:
  void addParticle(Group& group, Vec2 at) override;
};

struct ThemeConf {
  std::vector<std::string_view> baloons{
      "Assets/Images/Balloons/balloons_blue.png",   "Assets/Images/Balloons/balloons_green.png",
      "Assets/Images/Balloons/balloons_purple.png", "Assets/Images/Balloons/balloons_red.png",
      "Assets/Images/Balloons/balloons_yellow.png",
  };
  double baloon_width = 85, baloon_height = 113;
};

// Drops balloons from above the screen, which pop at a touch.
class BaloonEmitter : public RadialEmitter {
 public:
  using RadialEmitter::RadialEmitter;

  ThemeConf themeConf;

 private:
  void addParticle(Group& group, Vec2 at) override;
};

// The maker of one kind of emitter, reached with App::module. Its first use reseeds the game's chance.
template <class Emitter>
struct EmitterLib {
  explicit EmitterLib(App& app) { app.reseedFromTheTime(); }
};

template <class Emitter>
Emitter createEmitter(App& app, const EmitterSettings& settings) {
  app.module<EmitterLib<Emitter>>();
  return Emitter(app, settings);
}

// Gives the emitter to a timer of the group's, and answers that timer.
template <std::derived_from<RadialEmitter> Emitter>
Task spray(Emitter emitter, Group& group, Vec2 at, const Spray& rhythm = {}) {
  return group.every(rhythm.interval, rhythm.ticks, [emitter, &group, at, rhythm]() mutable {
    for (int i = 0; i < rhythm.perTick; ++i) emitter.emit(group, at);
  });
}

inline constexpr EmitterSettings starBurst{.radiusRange = 120,
                                           .particleDuration = 800ms,
                                           .endAlpha = 0.3,
                                           .particleImage = "common/Images/star.png",
                                           .particleImageSize = {20, 20}};

// Stars of every colour, in a new group in the parent. Answers the timer.
Task sprayStars(Group& parent, App& app, Vec2 at, const EmitterSettings& settings = starBurst,
                const Spray& rhythm = {});

}  // namespace fennel
