#pragma once

#include "toolkit/paged_strip.h"

namespace fennel {

// The overlays' slider: pages of any size, with the dots and the arrows in a row below the first one's content.
class MoreAppsSlider : public PagedStrip {
 public:
  struct ArrowPlaces {
    Vec2 prev, next;  // On the screen.
  };
  struct Config {
    PagedStripConfig strip;
    std::optional<Vec2> size;  // Of a page; the screen's unless given.
    double pagination_top_padding = 0;
    std::optional<ArrowPlaces> nextAndPrevRepos;  // Takes the arrows out of the row, and enlarges them.
  };

  MoreAppsSlider(Group& parent, App& app, const Config& config);
  // Without a configuration it says so, and makes nothing.
  static Ref<MoreAppsSlider> construct(Group& parent, App& app, const std::optional<Config>& config) {
    return constructAs<MoreAppsSlider>(parent, app, config);
  }

  void hideControls();
  // The pages can still be dragged afterwards.
  void clean() { removeControlListeners(); }

 private:
  static const Style style;

  void placeArrows(const std::optional<ArrowPlaces>& places);
  void onDrag(const Touch& touch) override;
  bool onArrowTouch(const Touch& touch, int step, bool& marked) override;
};

}  // namespace fennel
