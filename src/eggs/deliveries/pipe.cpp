#include "eggs/deliveries/pipe.h"

namespace fennel {
namespace {

constexpr OffsetMatrix bulge(int leftPoint, int rightPoint, double units) {
  return bend::left(leftPoint, units) + bend::right(rightPoint, units);
}

}  // namespace

PipeDelivery::PipeDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  egg_ = Multimesh::construct(
      *this, egg.picture, {.size = eggSize, .at = {cx - eggSize.x / 4 - 5, cy + 180}, .scale = 0.5, .visible = false});
  pipe_ = Multimesh::construct(*this, prop("sc1-pipe"));
  pipe_->moveTo({cx - pipe_->width() / 2, H});
}

Script PipeDelivery::show() {
  // The owner may have lifted the whole delivery, which would leave the pipe's rim in sight.
  const double belowScreen = H - y;
  pipe_->y = belowScreen;
  co_await tween(pipe_, {.y = H - pipe_->height() + 10, .time = 1s, .ease = outExpo});
  play("pipe-show");
  gulp();

  co_await wait(1500ms);
  // However tall or squat the screen is, the egg starts inside the pipe and comes to look out of it.
  egg_->y = std::clamp(egg_->y, pipe_->y, pipe_->y + pipe_->height() - eggSize.y / 2);
  const double perch = std::min(cy + 90, pipe_->y - 50);
  egg_->visible = true;
  egg_->wobble(bulge(1, 3, 10) + bulge(4, 8, 20));
  co_await tween(egg_, {.y = perch, .time = 500ms, .ease = outBack});

  const Script hopping = hopNowAndThen();
  co_await released(*this);
  hopping.cancel();

  play("pipe-to-place");
  tween(pipe_, {.y = belowScreen, .time = 500ms, .ease = outExpo});
  co_await toEggSpot(egg_, 500ms, outExpo);
  egg_->visible = false;
}

// A bulge travels up the pipe.
void PipeDelivery::gulp() {
  constexpr std::pair<OffsetMatrix, Time> bulges[] = {
      {bulge(9, 11, 15), 100ms}, {bulge(4, 8, 20), 600ms}, {bulge(1, 3, 15), 1200ms}};
  for (const auto& [shape, start] : bulges) {
    Wobble wobble{shape};
    wobble.squash.delay = start;
    wobble.settle.delay = start + wobble.squash.time;
    pipe_->wobble(wobble);
  }
}

Script PipeDelivery::hopNowAndThen() {
  for (const double perch = egg_->y;;) {
    co_await wait(3s);
    play("pipe-pick");
    co_await tween(egg_, {.y = perch - 40, .time = 300ms, .ease = outExpo});
    co_await tween(egg_, {.y = perch + 40, .time = 400ms, .ease = outExpo});
    co_await tween(egg_, {.y = perch, .time = 200ms, .ease = outExpo});
  }
}

}  // namespace fennel
