/*
 * Takes a tween through its two due moments: the first fire() starts it and moves `due` to its
 * end, the second finishes it.
 */
#include "engine/motion/timed.h"

namespace fennel {

void Tweening::fire() {
  if (started_) {
    apply(1);
    finish();
    return;
  }
  started_ = true;
  due += timing_.time;
  if (onStart) onStart();
  if (running()) begin();
}

void Tweening::update(Time now) {
  if (started_ && running()) apply(timing_.ease(1 - (due - now) / timing_.time));
}

void Tweening::release() {
  Timed::release();
  onStart = nullptr;
}

}  // namespace fennel
