/*
 * Shows the toy off, waits for its send-off and flies it to its slot, in three scripts that the
 * opener awaits in order.
 */
#include "eggs/toy.h"

namespace fennel {

Toy::Toy(Group& parent, App& app, Collection& collection, int egg, const Place& placement)
    : Image(parent, toyPicture(collection.toy(egg))), InApp(app), collection_(collection), egg_(egg) {
  place(placement);
}

Script Toy::success(Reveal reveal, double scale) {
  setScale(scale);
  switch (reveal) {
    case Reveal::spin:
      play("toySwingSpin");
      co_await app_.utils.moveRotate(*this, 1s);
      break;
    case Reveal::shake:
      play("toySwingShake");
      co_await Utils::moveShakeLeftRight(*this);
      break;
    case Reveal::bounce:
      play("toySwingBounce");
      co_await app_.utils.moveZoomIn(*this, 600ms);
      break;
  }
}

Script Toy::finishToy(Task lastTap) {
  const Task patience = wait(3s);
  // The tap and the 3 s wait race, and whichever ends first emits sentOff_. The other is then
  // cancelled, so a tap after 1 s drops the remaining 2 s.
  sendOffAfter(lastTap);
  sendOffAfter(patience);
  co_await next(sentOff_);
  lastTap.cancel();
  patience.cancel();

  playOneOf("click-toy-", 12);
  co_await app_.utils.doAnimation(*this);
  co_await wait(1s);
}

Script Toy::successLastStep(Landing landing) {
  play("toyInPlace");
  // The slot is given in screen coordinates, but the tween moves the toy within its parent.
  const Vec2 slot = parent()->toLocal(collection_->slotOnScreen(egg_) + Vec2{0, landing.belowSlot});
  co_await tween({.to = slot, .scale = landing.scale, .time = 1200ms, .ease = outExpo});
  // The toy disappears just as the collection takes over with its icon.
  visible = false;
  collection_->collect(egg_, landing.iconScale, landing.iconAnswers);
}

Script Toy::sendOffAfter(Task cue) {
  co_await cue;
  sentOff_.emit();
}

}  // namespace fennel
