/*
 * Lays a row of full stars, inside a container that clips it, exactly over a row of empty ones.
 * Narrowing the container uncovers the empty stars from the right, so half a share shows one and a
 * half full stars.
 */
#include "minigames/pipe/progress_panel.h"

namespace fennel::pipe_game {

ProgressPanel::ProgressPanel(Group& parent, App& app, int eggs) : Actor(parent, app) {
  const ImageSheetDescriptor& frames = app.sheets[sheet::gumball];
  const double top = app.ads->getHeight();
  addImage(frames.frame("progressPanel"), {.at = {0, top + 3}, .anchor = Anchor::topLeft});

  const Place stars{.at = {55, top + 10}, .anchor = Anchor::topLeft};
  emptyStars_ = addImage(frames.frame("stars-empty"), stars);
  starBar_ = add<Container>(emptyStars_->size(), Container::Origin::anchor);
  starBar_->place(stars);
  for (const double left : {0.0, 34.5, 69.5}) {
    starBar_->addImage(frames.frame("stars-full"), {.at = {left, 0}, .anchor = Anchor::topLeft});
  }
  // Starts with no star filled, before an egg is eaten.
  fillStars(0);

  counter_ =
      graphicsText.renderWithStyle(*this, app, std::to_string(eggs), 22 * app.config.globalScale,
                                   {.ax = 1, .ay = 0, .shadow = false, .color = "ffffff", .align = Align::center});
  counter_->moveTo({40, stars.at.y - 3});
}

}  // namespace fennel::pipe_game
