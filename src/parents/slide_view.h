#pragma once

#include "toolkit/slide_deck.h"

namespace fennel {

// The slides of the parents' pages, with buttons and dots below them on request.
class SlideView : public SlideDeck {
 public:
  struct Config {
    bool shownav = false;  // The previous and next buttons, which stand beside the dots.
    bool showpage = false;
  };

  // The background takes the drags. Without a picture it is as large as the screen between the two offsets.
  SlideView(Group& parent, App& app, std::vector<Ref<Node>> slides, Config config,
            const std::optional<std::string>& background = {}, double top = 0, double bottom = 0);

  // Sets the slide down at once, a little left of the centre.
  void jumpToImage(int index);
  // Sets it down there too and lets it glide into the centre, leaving dots and buttons as they are. Answers false, and
  // does nothing, during that glide.
  bool quickJumpTo(int index);
  // Brings dots and buttons up to date, and reports the current slide.
  void setSlideNumber();
  void cleanUp();

  double dragDistance() const { return drag_.way().x; }

  Signal<int> onSlide;

 private:
  double xFor(int side, double width) const override;
  void onPlaced() override { setSlideNumber(); }

  void addNavigation(Config config, Vec2 backgroundSize);
  Ref<Image> addButton(Group& navigation, std::string_view file, double atX, int step);
  void updateNavigation();
  void setDown(int index);

  std::vector<Ref<Image>> activeDots_;
  Ref<Image> previousButton_, nextButton_;
  std::vector<Task> listeners_;
  Task jump_;
};

}  // namespace fennel
