/*
 * Keeps Home and Next hidden until the reveal, passes their presses on as signals, and lays a
 * single blocker over the scene however often it is disabled.
 */
#include "eggs/end_buttons.h"

#include "toolkit/overlay.h"
#include "toolkit/pulse.h"

namespace fennel {

EndButtons::EndButtons(Group& parent, App& app, const Place& home, const Place& next)
    : Actor(parent, app),
      home_(addImage("Assets/Images/UI/btn-home.png", home)),
      next_(addImage("Assets/Images/UI/btn-next.png", next)) {
  home_->visible = next_->visible = false;
  onRelease(home_, [this] { homeChosen.emit(); });
  released(next_).then([this] { nextChosen.emit(); });
}

void EndButtons::disable() {
  if (!overlay_) overlay_ = add<Blocker>();
}

Script EndButtons::reveal() {
  home_->visible = next_->visible = true;
  // Next jumps to 200 past W, and its laid-out x is kept as the place to slide to.
  const double place = std::exchange(next_->x, W + 200);
  play("eggShow1");
  co_await tween(next_, {.x = place, .time = 300ms, .ease = outExpo});
  pulse(*next_);
}

}  // namespace fennel
