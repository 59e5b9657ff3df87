#pragma once

#include "services/actor.h"
#include "toolkit/drag.h"

namespace fennel {

struct PagedStripConfig {
  std::vector<Ref<Node>> images;  // The content of each page, laid out from its top-left corner.
  double pagination_padding = 0;  // Between two dots.
  double sensitivity = 0;         // How far a drag must go to change the page.
  Time slideTime = 500ms;
  double slideTopPadding = 0;
  bool showNext = false;  // The neighbours peek in, shrunk.
};

// Pages side by side on one strip, which is moved by a drag, by a row of dots and by two arrows. Pages count from 1.
class PagedStrip : public Actor {
 public:
  void jumpToSlide(int index, std::optional<Time> time = {});
  int current() const { return current_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

  // The top and the bottom of the first page's content on the screen.
  double getMinHeight() const { return firstContentBounds().yMin; }
  double getMaxHeight() const { return firstContentBounds().yMax; }

  Signal<int> onSlideJump;

 protected:
  struct Style {
    const char *litDot, *plainDot;
    Vec2 dotSize;
    double dotScale = 1;
    const char *previousArrow, *nextArrow;
    Vec2 arrowSize;
    // How far peeking neighbours move in, in page widths, and down, in their own heights.
    double nextPeek, previousPeek, peekDrop;
  };

  // The dots and the arrows are left for the subclass to place.
  PagedStrip(Group& parent, App& app, const PagedStripConfig& config, Vec2 pageSize, const Style& style);

  template <class Slider, class Config>
  static Ref<Slider> constructAs(Group& parent, App& app, const std::optional<Config>& config) {
    if (config) return parent.add<Slider>(app, *config);
    app.print("invalid slider config");
    return {};
  }

  // One page on (+1) or back (-1). At either end the strip only slides back, but is heard all the same.
  void turn(int step);
  void removeControlListeners();

  virtual void onDrag(const Touch& touch) = 0;
  // Answers whether the arrow has taken the touch.
  virtual bool onArrowTouch(const Touch& touch, int step, bool& marked) = 0;

  const Vec2 pageSize_;
  const double sensitivity_;
  Drag drag_;
  Ref<Group> strip_ = addGroup(), dotRow_ = addGroup();
  Ref<Image> previousArrow_, nextArrow_;

 private:
  struct Page {
    Ref<Node> content;
    Vec2 home;
    double homeScale;
    Ref<Image> litDot, plainDot;
  };

  void addPage(const Ref<Node>& content, double dotGap);
  void addDot(Page& page, int index, double gap);
  Ref<Image> addArrow(const char* file, int step);
  void follow(const Touch& touch);
  void showNeighbours(Time time);
  void peek(int index, double shift, Time time);
  Rect firstContentBounds() const { return pages_.empty() ? Rect{} : pages_.front().content->contentBounds(); }

  const Style style_;
  const Time slideTime_;
  const bool showNext_;
  std::vector<Page> pages_;
  std::vector<Task> controlListeners_;
  int current_ = 1;
};

}  // namespace fennel
