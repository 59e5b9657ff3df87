#pragma once

#include "toolkit/slide_deck.h"

namespace fennel {

// Pages as wide as the content area, which follow the finger and snap to the next or the previous one.
class ObjectSlider : public SlideDeck {
 public:
  // `onPage` hears the number of every page that is placed.
  ObjectSlider(Group& parent, App& app, std::vector<Ref<Node>> screens, std::function<void(int page)> onPage);

  void nextImage(bool fromCode = false);
  void prevImage();
  void cancelMove() { snapBack(); }
  void initImage(int page);
  void jumpToImage(int page);
  void setSlideNumber() {}
  void cleanUp() { touches_.cancel(); }

  // Whether the pages are at rest.
  bool ready() const { return !drag_.underWay() && !tween_.running(); }

 private:
  double xFor(int side, double /*width*/) const override { return side * screen().content.x; }
  void onPlaced() override { onPage_(current_); }

  std::function<void(int)> onPage_;
  Task touches_;
};

}  // namespace fennel
