/*
 * Shows a length by resizing the container around the fill picture, never the picture itself, and
 * by moving a marker to the same place.
 */
#include "minigames/roll/progress_indicator.h"

#include "minigames/roll/art.h"

namespace fennel::roll {

ProgressIndicator::ProgressIndicator(Group& parent, App& app) : Actor(parent, app) {
  background_ = addImage(art(app_, "bar-bg"), {.anchor = Anchor::topLeft});
  window_ = add<Container>(background_->size(), Container::Origin::anchor);
  window_->place({.at = {1.5, 1}, .anchor = Anchor::topLeft});
  window_->addImage(art(app_, "bar-progress"), {.anchor = Anchor::topLeft});
  addImage(art(app_, "bar-end"), {.at = {background_->width(), 0}, .anchor = Anchor::top});
  marker_ = addImage(art(app_, "bar-indicator"), {.at = {0, -2}, .anchor = Anchor::top});
  // A starting length in units, not per cent; it stands until `setPC` is called.
  fillTo(100);
}

void ProgressIndicator::fillTo(double length) {
  window_->resize({length, window_->height()});
  marker_->x = length;
}

}  // namespace fennel::roll
