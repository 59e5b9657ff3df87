/*
 * Plays the show of the two decoys: opening one starts its sound and a timer, which calls close()
 * to sink the picture and remove it.
 */
#include "minigames/basket/decoys.h"

namespace fennel::basket {

Flower::Flower(Group& parent, App& app)
    : BasketObject(parent, app),
      still_(addImage(frame("flo1"), {.anchor = Anchor::topLeft})),
      dancing_(addAnimation({"flower-animation", {25, 26, 27}, 750ms}, {.anchor = Anchor::topLeft, .visible = false})) {
}

void Flower::onOpened() {
  play("flower");
  still_->remove();
  dancing_->visible = true;
  dancing_->play();
  after(1s, [this] { close(); });
}

Script Flower::close() {
  isOpen_ = false;
  co_await tween(dancing_, {.y = dancing_->y + dancing_->height(), .rotation = 0, .time = 250ms, .ease = inQuad});
  dancing_->remove();
}

Rabbit::Rabbit(Group& parent, App& app) : BasketObject(parent, app), rabbit_(addImage(frame("rabbit"))) {
  rabbit_->moveTo(rabbit_->size() / 2);
}

void Rabbit::onOpened() {
  play("hit");
  Utils::shakeObject(rabbit_, 15);
  after(750ms, [this] { close(); });
}

Script Rabbit::close() {
  co_await tween(rabbit_, {.y = rabbit_->y + rabbit_->height(), .time = 250ms});
  // The flag falls after 750 ms of waiting and 250 ms of ducking; until then popUp() takes the
  // rabbit as open, and waits instead of sinking it.
  isOpen_ = false;
  rabbit_->remove();
}

}  // namespace fennel::basket
