/*
 * Runs canned tweens on a node and builds sprites from evenly cut pictures. A trick starts in
 * list, which asks perform for a script of moves and keeps it in running_, so a further call is
 * turned away until that script ends. Sprite creation shares none of this: it checks the grid,
 * cuts it into frames and adds the sprite to its parent.
 */
#include "toolkit/sprite_animation.h"

#include "engine/core/error.h"

namespace fennel {
namespace {

using Trick = SpriteAnimation::Trick;

// The moves are taken by value because a coroutine outlives the call: its frame keeps the copy,
// while a reference to the caller's list would dangle after the first wait.
Script inTurn(Node& node, std::vector<Move> moves) {
  for (const Move& move : moves) co_await node.tween(move);
}

// The resting place is read before the first tween, so the node ends where it began, after a jump
// from exit to entrance.
Script leaveAndReturn(Node& node, Vec2 exit, Vec2 entrance) {
  const Vec2 home = node.position();
  co_await node.tween({.to = exit, .time = 400ms, .ease = inQuint});
  node.moveTo(entrance);
  co_await node.tween({.to = home, .time = 1000ms, .delay = 600ms, .ease = outQuint});
}

// Not a coroutine itself: each target is worked out at once from the node as it stands now. A hop
// from y 500 therefore goes to 440, 470, 410, 580 and back to 500, without adding up.
Script perform(Node& node, Trick trick, Utils& utils) {
  const Vec2 screen = node.screen().size();
  const auto grow = [&](double by, std::optional<double> rotation, Time time) {
    return Move{
        .rotation = rotation, .xScale = node.xScale + by, .yScale = node.yScale + by, .time = time, .ease = outQuart};
  };
  const auto rise = [&](double by, Time time) { return Move{.y = node.y - by, .time = time, .ease = inOutQuad}; };
  const auto tilt = [](double to, Time time) { return Move{.rotation = to, .time = time, .ease = outBack}; };

  switch (trick) {
    case Trick::swell: return inTurn(node, {grow(0.3, {}, 500ms), grow(0, {}, 500ms)});
    case Trick::jiggle:
      return inTurn(node, {grow(0.1, 15, 300ms), grow(0.2, -15, 300ms), grow(0.3, 20, 300ms), grow(0, 0, 300ms)});
    case Trick::hop:
      return inTurn(node, {rise(60, 500ms), rise(30, 300ms), rise(90, 500ms), rise(-80, 800ms), rise(0, 500ms)});
    case Trick::lap: return leaveAndReturn(node, {screen.x + 400, node.y}, {-400, node.y});
    case Trick::nod: return inTurn(node, {tilt(13, 220ms), tilt(-13, 120ms), tilt(13, 120ms), tilt(0, 120ms)});
    case Trick::mirror: return inTurn(node, {{.xScale = -node.xScale}});
    case Trick::spin: return inTurn(node, {{.rotation = 360 * utils.plusOrMinus()}});
    case Trick::dash: return leaveAndReturn(node, screen - Vec2{600, 600}, {600, 600});
  }
  return {};
}

}  // namespace

Ref<Sprite> SpriteAnimation::create(Group& parent, const GridSheet& grid, std::vector<Sequence> sequences, Color tint) {
  // The counts are tested before they are used as divisors below.
  if (grid.columns < 1 || grid.rows < 1 || grid.frameCount > grid.columns * grid.rows) {
    throw Error("the grid over " + std::string(grid.file) + " cannot hold its frames");
  }
  Pictures& pictures = parent.display().pictures;
  const Vec2 whole = pictures.naturalSize(grid.file) * (grid.doubledWhenFine && pictures.usesTwins() ? 2 : 1);
  // Rounded down to whole units: 103 across 4 columns gives cells 25 wide.
  const Vec2 cell{std::floor(whole.x / grid.columns), std::floor(whole.y / grid.rows)};

  Sheet sheet{.file = std::string(grid.file), .contentSize = cell * Vec2{grid.columns, grid.rows}};
  // With 4 columns, frame 5 lies in column 1 of row 1, both counted from 0.
  for (int i = 0; i < grid.frameCount; ++i) {
    sheet.frames.push_back({.stored = Rect::at(cell * Vec2{i % grid.columns, i / grid.columns}, cell), .size = cell});
  }
  const auto sprite = parent.addSprite(std::make_shared<Sheet>(std::move(sheet)), std::move(sequences));
  sprite->fill = tint;
  return sprite;
}

// While a trick runs, the caller gets an empty task and the node is left alone.
Task SpriteAnimation::list(Trick trick, Node& node) {
  if (started()) return {};
  return running_ = perform(node, trick, app_.utils);
}

}  // namespace fennel
