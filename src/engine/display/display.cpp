/*
 * Draws and surveys the tree of nodes under the stage, multiplying opacity on the way down.
 * Removals fill two lists through bury() and letGo(), and freeRemoved() empties them; the
 * destructor does this too, once the stage is gone.
 */
#include "engine/display/display.h"

#include "engine/render/window.h"

namespace fennel {
namespace {

void surveyInto(std::vector<Sight>& sights, Node& node, double opacity) {
  if (!node.visible || node.alpha <= 0) return;
  // An alpha above 1 counts as 1. A leaf at 0.5 in a group at 0.5 is reported at 0.25.
  opacity *= std::min(node.alpha, 1.0);
  if (const auto* group = dynamic_cast<Group*>(&node)) {
    for (const auto& child : group->children()) surveyInto(sights, *child, opacity);
  } else if (auto* leaf = dynamic_cast<Leaf*>(&node); leaf && leaf->fill.a > 0) {
    sights.push_back({leaf->look(), leaf->contentBounds(), opacity, *leaf});
  }
}

int descendantsOf(const Node& node) {
  int count = 0;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) count += 1 + descendantsOf(*child);
  }
  return count;
}

}  // namespace

Display::Display(Scheduler& clock, const Screen& layout, const Folder& media, Journal& journal, PictureOptions options)
    : scheduler(clock),
      screen(layout),
      pictures(media, journal, options),
      fonts(media, journal),
      stage_(*new Group(*this)) {}

Display::~Display() {
  stage_.remove();
  freeRemoved();
}

void Display::paint(Window& window) {
  const Rect viewport = window.viewport(screen.size());
  const double scale = viewport.width() / screen.width;
  window.painter().begin(viewport, background);
  pictures.uploadAhead(window.painter());
  stage_->paint(window.painter(), Transform::of(viewport.point(Anchor::topLeft), 0, {scale, scale}), 1);
}

std::vector<Sight> Display::survey() const {
  std::vector<Sight> sights;
  surveyInto(sights, *stage_, 1);
  return sights;
}

int Display::nodeCount() const { return descendantsOf(*stage_); }

// Each round swaps the list out before clearing it, so a node buried by another's destructor lands
// in a fresh list and goes in the next round. Pictures go last, including those let go during the
// rounds.
void Display::freeRemoved() {
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
  letGo_.clear();
}

}  // namespace fennel
