/*
 * Shows a toy or its shadow, a choice made once when the cell is built, and answers taps to match.
 */
#include "gallery/toy_cell.h"

namespace fennel {

ToyCell::ToyCell(Group& parent, App& app, std::string_view toy) : Actor(parent, app) {
  name = toy;
  const bool isShadow = !app_.played_objects.contains(toy);
  const char* folder = isShadow ? "Assets/Images/Toys/small-toys-shadow/" : "Assets/Images/Toys/small-toys/";
  addRect(cellSize, white, {.anchor = Anchor::topLeft, .alpha = 0});
  addImage(folder + name, {.at = cellSize / 2});

  onTap([this, isShadow](const Tap&) {
    if (isShadow) {
      play("slider-lock");
    } else {
      playOneOf("click-toy-", 12);
      // A tap during a dance ends that dance first, so that two scripts do not turn the toy at
      // once.
      dance_.cancel();
      dance_ = dance();
    }
    return true;
  });
}

Script ToyCell::dance() {
  co_await app_.utils.doAnimation(*this);
  // A somersault that began in the middle of another dance ends askew.
  rotation = std::remainder(rotation, 360);
  // The remainder lies between -180 and 180, so the toy turns back the shorter way: 270 has become
  // -90.
  if (rotation != 0) tween({.rotation = 0, .time = 250ms, .ease = outBack});
}

}  // namespace fennel
