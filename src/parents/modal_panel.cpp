/*
 * Lays a dark backdrop with a panel group above it, and animates both. `enter` measures the filled
 * panel to find its resting place, and `no` swings about that place, so `enter` must come first.
 */
#include "parents/modal_panel.h"

#include "toolkit/overlay.h"

namespace fennel {

ModalPanel::ModalPanel(Group& parent, App& app)
    : Actor(parent, app), darkness_(add<Blocker>(black.faded(0.6))), panel_(addGroup()) {}

void ModalPanel::addCloseButton(Vec2 size, Vec2 at) {
  onRelease(panel_->addImage("common/Images/V2/close.png", {.size = size, .at = at}), [this] { onClose.emit(); });
}

void ModalPanel::enter() {
  restingPlace_ = (screen().size() - panel_->size()) / 2;
  panel_->place({.at = restingPlace_ + Vec2{0, 100}, .alpha = 0});
  tween(darkness_, {.alpha = 0.6, .time = 500ms, .ease = outSine});
  tween(panel_, {.y = restingPlace_.y, .alpha = 1, .time = 700ms, .delay = 500ms, .ease = outBack});
}

Script ModalPanel::no() {
  // The closing 0 brings the panel back to rest.
  static constexpr double swings[] = {-10, 10, -10, 0};
  for (const double swing : swings)
    co_await tween(panel_, {.x = restingPlace_.x + swing, .time = 250ms, .ease = outExpo});
}

}  // namespace fennel
