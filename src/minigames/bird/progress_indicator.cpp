/*
 * Shows progress by cropping a fill picture with a container anchored at its bottom. Growing the
 * container uncovers the fill upwards, and the egg marker rides on its upper edge.
 */
#include "minigames/bird/progress_indicator.h"

#include "minigames/bird/art.h"

namespace fennel::bird {

ProgressIndicator::ProgressIndicator(Group& parent, App& app) : Actor(parent, app) {
  background_ = addImage(art(app_, "progress-bg"));
  window_ = add<Container>(Vec2{background_->width(), 0}, Container::Origin::anchor);
  const auto fill = window_->addImage(art(app_, "pregress-progress"), {.anchor = Anchor::bottom});
  window_->place({.at = {0, fill->height() / 2}, .anchor = Anchor::bottom});
  addImage(art(app_, "progress-end"), {.at = {0, -fill->height() / 2}});
  marker_ = addImage(art(app_, "progress-egg"), {.at = {0, background_->height() / 2}});
}

void ProgressIndicator::setPC(double fraction) {
  window_->resize(background_->size() * Vec2{1, fraction});
  // Follows the resize because it reads the new height: with the window's bottom at y 100 and a
  // height of 50, the marker goes to 50.
  marker_->y = window_->y - window_->height();
}

}  // namespace fennel::bird
