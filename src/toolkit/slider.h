#pragma once

#include "toolkit/paged_strip.h"

namespace fennel {

// Pages as large as the screen, with the dots at its foot and an arrow at either side.
class Slider : public PagedStrip {
 public:
  using Config = PagedStripConfig;

  Slider(Group& parent, App& app, const Config& config);
  // Without a configuration it says so, and makes nothing.
  static Ref<Slider> construct(Group& parent, App& app, const std::optional<Config>& config) {
    return constructAs<Slider>(parent, app, config);
  }

  // The pages can still be dragged afterwards.
  void cleanUp() { removeControlListeners(); }

 private:
  static const Style style;

  void onDrag(const Touch& touch) override;
  bool onArrowTouch(const Touch& touch, int step, bool& marked) override;
};

}  // namespace fennel
