/*
 * Emits bursts of small tinted particles that appear one after another, travel, and remove
 * themselves. The two emitters, emitSmallStars() and emitConfetti(), make a group and pass each
 * particle through dress(), which sets its look and starting point, and then launch(), which sets
 * it moving. The other methods are presets that fill in a BurstConfig, or combine several bursts
 * in one group. CartoonFX and GamesCartoonFX share this code and differ in the settings they hand
 * to Bursts, such as the sheet and the default tints.
 */
#include "toolkit/cartoon_fx.h"

#include <fmt/core.h>

namespace fennel {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[]{
    {"red", "ffb2b9"}, {"yellow", "ffe0b8"}, {"green", "83d996"}, {"blue", "b9e1ff"}};

constexpr std::string_view star = "particle-star-small", roundDot = "particle-circle", heart = "heart";

// The slower dots that go with a burst, out of the same box.
BurstConfig dotsWith(BurstConfig burst, Vec2 travel) {
  // The burst is a copy, so the caller's keeps its own look. Count, box and delay carry over. The
  // picture has to be replaced, because emitSmallStars() looks it up in the sheet and the
  // confetti's "rect" is no frame name there but a sign to draw a rectangle.
  burst.time = 1500ms;
  burst.max = travel;
  burst.size = {2, 4};
  burst.pImage = roundDot;
  return burst;
}

}  // namespace

Ref<Group> Bursts::emitSmallStars(Group& parent, BurstConfig& config) const {
  const auto burst = parent.addGroup();
  // The travel is a reach to both sides here, so its sign is dropped, in the caller's config as
  // well: {-30, 20} becomes {30, 20}, and a particle moves between -30 and 30 across and between
  // -20 and 20 down.
  config.max = {std::abs(config.max.x), std::abs(config.max.y)};
  std::span<const std::string_view> tints = config.color;
  // Tints in the config win. Without them the kind decides between pastels and leaving the frame's
  // fill alone.
  if (tints.empty() && kind_.pastelByDefault) tints = pastels;

  for (int number = 1; number <= config.count; ++number) {
    const auto particle = addFrame(*burst, config.pImage);
    dress(*particle, config, tints);
    launch(*particle, config, number, drawAround({}, config.max), config.endAlpha);
  }
  return burst;
}

// Unlike the stars, the pieces of one burst share a single offset, config.max with its sign kept,
// so they drift side by side in one direction. They take pastels whatever config.color says, and
// keep full alpha to the end.
Ref<Group> Bursts::emitConfetti(Group& parent, const BurstConfig& config) const {
  const auto burst = parent.addGroup();
  for (int number = 1; number <= config.count; ++number) {
    const Ref<Leaf> piece =
        config.pImage == "rect" ? burst->addRect(travel(2, 6, 5), white) : addFrame(*burst, config.pImage);
    dress(*piece, config, pastels);
    launch(*piece, config, number, config.max, 1);
  }
  return burst;
}

// Each axis is drawn on its own: a centre of 100 with a reach of 20 gives 80 to 120, and a reach
// of 0 pins the coordinate to the centre.
Vec2 Bursts::drawAround(Vec2 centre, Vec2 reach) const {
  return {draw(centre.x - reach.x, centre.x + reach.x), draw(centre.y - reach.y, centre.y + reach.y)};
}

Ref<Leaf> Bursts::addFrame(Group& burst, std::string_view frame) const {
  return burst.addImage(app_.sheets[kind_.sheet].frame(frame));
}

void Bursts::dress(Leaf& particle, const BurstConfig& config, std::span<const std::string_view> tints) const {
  // Sizes are in tenths of the frame's own: {4, 8} gives a scale between 0.4 and 0.8.
  particle.setScale(draw(config.size.min, config.size.max) / 10.0);
  if (!tints.empty()) particle.fill = hex2rgb(app_.random.pick(tints));
  particle.moveTo(drawAround(config.spawn, config.spawnVar));
  if (kind_.heedsBlendMode) particle.blend = config.blendMode;
}

// The target is reckoned from where the particle stands now, so dress() must have placed it first.
// It stays hidden until its delay is over, or the whole burst would sit waiting in view. Numbers
// start from 1, so even the first particle waits one delay: 20 particles at 45 ms that travel for
// 1000 ms start from 45 to 900 ms, and the last is gone at 1900 ms.
void Bursts::launch(Leaf& particle, const BurstConfig& config, int number, Vec2 offset, double endAlpha) const {
  particle.visible = false;
  particle
      .tween({.to = particle.position() + offset,
              .rotation = draw(-config.rotation, config.rotation),
              .alpha = endAlpha,
              .time = config.time,
              .delay = config.pDelay * number,
              .ease = outSine})
      .onStart([&particle] { particle.visible = true; })
      .then([&particle] { particle.remove(); });
}

// Each side spawns along its whole edge, as the reach is half the box's length to either side of
// the edge's middle. The confetti flies outwards, up from the top edge since y grows downwards,
// while the dots that go with it scatter both ways. With 20 of each on four sides, one call makes
// 160 particles.
Ref<Group> Bursts::emitConfettiAround(Group& parent, const Rect& box) const {
  const Vec2 across{box.width() / 2, 0}, upright{0, box.height() / 2};
  const struct {
    Vec2 middle, reach, outwards, dotTravel;
  } sides[]{
      {Anchor::top, across, {0, -150}, {0, 120}},
      {Anchor::bottom, across, {0, 150}, {0, 120}},
      {Anchor::right, upright, {90, 0}, {90, 120}},
      {Anchor::left, upright, {-90, 0}, {90, 120}},
  };

  const auto all = parent.addGroup();
  for (const auto& side : sides) {
    const BurstConfig burst{.count = 20,
                            .time = 1000ms,
                            .spawn = box.point(side.middle),
                            .spawnVar = side.reach,
                            .max = side.outwards,
                            .size = {4, 8},
                            .pDelay = 45ms,
                            .pImage = "rect"};
    emitConfetti(*all, burst);
    emitSmallStars(*all, dotsWith(burst, side.dotTravel));
  }
  return all;
}

// Two rows, at y1 and y2, each of 40 stars and 40 dots. Only the first row's star size depends on
// the kind. The last star of a row is gone after 40 * 30 + 1000 = 2200 ms and the last dot, being
// slower, after 2700 ms.
Ref<Group> Bursts::emitSmallStarsAround(Group& parent, double x, double halfWidth, double y1, double y2) const {
  const auto all = parent.addGroup();
  for (const auto& [y, starSize] : {std::pair(y1, kind_.firstStarsAround), std::pair(y2, Tenths{4, 8})}) {
    BurstConfig burst{.count = 40,
                      .time = 1000ms,
                      .spawn = {x, y},
                      .spawnVar = {halfWidth, y2},
                      .max = {0, 50},
                      .size = starSize,
                      .pDelay = 30ms,
                      .pImage = star};
    emitSmallStars(*all, burst);
    emitSmallStars(*all, dotsWith(burst, {0, 120}));
  }
  return all;
}

// A known name gives one tint, so "green" colours every star 83d996. An unknown name is no error:
// it leaves the tints empty, and emitSmallStars() then falls back on the kind's default, pastels
// for CartoonFX and the untinted frame for GamesCartoonFX.
Ref<Group> Bursts::emitSmallStarsFromPointWithColor(Group& parent, Vec2 at, std::string_view colorName) const {
  HexColors tints;
  for (const auto& [name, tint] : namedColors) {
    if (name == colorName) tints.push_back(tint);
  }
  if (kind_.printsColorNames) app_.print(fmt::format("{} {}", colorName, tints.empty() ? "" : tints.front()));
  return emitSmallStars(parent, {.count = kind_.namedColorCount,
                                 .time = 800ms,
                                 .spawn = at,
                                 .spawnVar = {20, 20},
                                 .max = travel(10, 15, 5),
                                 .size = {1, 2},
                                 .pDelay = 20ms,
                                 .pImage = star,
                                 .color = tints});
}

CartoonFX::CartoonFX(App& app)
    : Bursts(app, {.sheet = sheet::fx,
                   .pastelByDefault = true,
                   .heedsBlendMode = false,
                   .printsColorNames = true,
                   .namedColorCount = 15,
                   .firstStarsAround = {4, 8}}) {}

Ref<Group> CartoonFX::emitSmallStarsFromPoint(Group& parent, Vec2 at) const {
  return emitSmallStars(parent, {.count = 15,
                                 .time = 500ms,
                                 .spawn = at,
                                 .spawnVar = {5, 5},
                                 .max = travel(5, 10, 7),
                                 .size = {1, 3},
                                 .pDelay = 20ms,
                                 .pImage = star});
}

// The reach is drawn once for the whole burst, 50 to 80 across and 150 to 200 up and down, so the
// stars spread mostly vertically from a wide, flat box.
Ref<Group> CartoonFX::emitSmallStarsFromPointUpAndDown(Group& parent, Vec2 at) const {
  return emitSmallStars(parent, {.count = 30,
                                 .time = 1200ms,
                                 .spawn = at,
                                 .spawnVar = {100, 5},
                                 .max = Vec2{draw(5, 8), draw(15, 20)} * 10,
                                 .size = {2, 4},
                                 .pDelay = 20ms,
                                 .pImage = star});
}

// The only preset of CartoonFX with a tint of its own, which keeps the default pastels away; the
// circles fade out as they travel.
Ref<Group> CartoonFX::emitSmallCirclesFromPoint(Group& parent, Vec2 at) const {
  return emitSmallStars(parent, {.count = 10,
                                 .time = 1200ms,
                                 .spawn = at,
                                 .spawnVar = {5, 5},
                                 .max = travel(15, 20, 10),
                                 .size = {4, 6},
                                 .pDelay = 30ms,
                                 .pImage = roundDot,
                                 .color = {"9e691a"},
                                 .endAlpha = 0});
}

GamesCartoonFX::GamesCartoonFX(App& app)
    : Bursts(app, {.sheet = sheet::gamesFx,
                   .pastelByDefault = false,
                   .heedsBlendMode = true,
                   .printsColorNames = false,
                   .namedColorCount = 30,
                   .firstStarsAround = {1, 3}}) {}

// pop() is called once for the burst, not for each star. Every star picks one of the four tints
// for itself.
Ref<Group> GamesCartoonFX::emitMicroStarsFromPoint(Group& parent, Vec2 at) const {
  pop();
  return emitSmallStars(parent, {.count = 15,
                                 .time = 1500ms,
                                 .spawn = at,
                                 .spawnVar = {1, 1},
                                 .max = travel(5, 10, 12),
                                 .size = {1.5, 3},
                                 .pDelay = 10ms,
                                 .pImage = star,
                                 .color = {"ffd9eb", "ffffff", "fdffd9", "d9eeff"},
                                 .endAlpha = 0});
}

// The long delay makes a steady stream rather than a burst: the first heart is gone at 160 + 3000
// = 3160 ms, just before the twentieth sets off at 3200 ms. The spawn box has no height, so the
// hearts start on one horizontal line.
Ref<Group> GamesCartoonFX::emitHearts(Group& parent, Vec2 at) const {
  return emitSmallStars(parent, {.count = 20,
                                 .time = 3000ms,
                                 .spawn = at,
                                 .spawnVar = {10, 0},
                                 .max = {250, 250},
                                 .rotation = 40,
                                 .size = {16, 20},
                                 .pDelay = 160ms,
                                 .pImage = heart,
                                 .color = {"e90c6f"},
                                 .endAlpha = 0});
}

// Empty tints leave the stars in the colours of their frame, since this kind has no default
// pastels.
Ref<Group> GamesCartoonFX::emitSmallStarsFromPoint(Group& parent, Vec2 at, HexColors tints) const {
  return emitSmallStars(parent, {.count = 15,
                                 .time = 800ms,
                                 .spawn = at,
                                 .spawnVar = {5, 5},
                                 .max = travel(10, 15, 10),
                                 .size = {2, 4},
                                 .pDelay = 20ms,
                                 .pImage = star,
                                 .color = tints});
}

// The additive blend takes effect because GamesCartoonFX heeds blend modes; in a CartoonFX burst
// the same setting would be ignored.
Ref<Group> GamesCartoonFX::emitCardsStars(Group& parent, Vec2 at) const {
  pop();
  return emitSmallStars(parent, {.count = 20,
                                 .time = 1200ms,
                                 .spawn = at,
                                 .spawnVar = {5, 5},
                                 .max = travel(15, 20, 10),
                                 .size = {2, 4},
                                 .pDelay = 10ms,
                                 .pImage = star,
                                 .color = {"bbcd62"},
                                 .endAlpha = 0.1,
                                 .blendMode = Blend::add});
}

// The picture is picked once for each call, so a burst is made of stars or of dots, not of both.
Ref<Group> GamesCartoonFX::emitSmallCirclesFromPoint(Group& parent, Vec2 at, HexColors tints) const {
  pop();
  return emitSmallStars(parent, {.count = 20,
                                 .time = 1200ms,
                                 .spawn = at,
                                 .spawnVar = {5, 5},
                                 .max = travel(15, 20, 10),
                                 .size = {2, 4},
                                 .pDelay = 30ms,
                                 .pImage = app_.random.pick(std::array{star, roundDot}),
                                 .color = tints,
                                 .endAlpha = 50});
}

Ref<Group> GamesCartoonFX::emitSmallHeartsFromPoint(Group& parent, Vec2 at, HexColors tints) const {
  return emitSmallStars(parent, {.count = 20,
                                 .time = 2400ms,
                                 .spawn = at,
                                 .spawnVar = {30, 30},
                                 .max = travel(15, 20, 10),
                                 .size = {10, 16},
                                 .pDelay = 30ms,
                                 .pImage = heart,
                                 .color = tints,
                                 .endAlpha = 0});
}

// Adding 50 to both axes widens the reach beyond what travel() gives. The short delay makes it
// nearly a single puff: the last dot starts at 125 ms and is gone at 875 ms.
Ref<Group> GamesCartoonFX::emitSmallCirclesFromPointWithColor(Group& parent, Vec2 at, HexColors tints) const {
  return emitSmallStars(parent, {.count = 25,
                                 .time = 750ms,
                                 .spawn = at,
                                 .spawnVar = {20, 20},
                                 .max = travel(10, 15, 5) + Vec2{50, 50},
                                 .size = {1, 3},
                                 .pDelay = 5ms,
                                 .pImage = roundDot,
                                 .color = tints});
}

}  // namespace fennel
