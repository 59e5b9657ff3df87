#pragma once

#include "toolkit/slide_deck.h"

namespace fennel {

// A carousel without ends: a large picture in the centre, between its two smaller neighbours.
class ScreenSlider : public SlideDeck {
 public:
  // Hears the number of the centre picture after every move, and its name as well when it is tapped.
  using OnSelect = std::function<void(const std::optional<std::string>& name, int number)>;

  // It opens on the first picture, whatever the current name.
  ScreenSlider(Group& parent, App& app, const std::vector<std::string>& files, const std::vector<std::string>& names,
               const std::string& currentName, OnSelect onSelect);

  // A move from code is silent, and does not wait for the move before it.
  void nextImage(bool fromCode = false) { rotate(+1, fromCode); }
  void prevImage(bool fromCode = false) { rotate(-1, fromCode); }
  void cancelMove() { snapBack(); }
  void initImage(int number);
  void jumpToImage(int number);
  void tap(int number);
  void setSlideNumber() { app_.print("setSlideNumber: the carousel shows no number"); }
  void cleanUpListeners();
  void cleanUp() { remove(); }

  bool isTransition() const { return move_.running(); }

 private:
  double xFor(int side, double /*width*/ = 0) const override;
  void onPlaced() override { onSelect_(std::nullopt, current_); }

  int wrapped(int number) const { return (number - 1 + 3 * slideCount()) % slideCount() + 1; }
  Node& ahead(int steps) const { return slide(wrapped(current_ + steps)); }
  void rotate(int step, bool fromCode);
  void follow(const Touch& touch);

  const double width_ = screen().content.x;
  OnSelect onSelect_;
  std::vector<Task> listeners_;
  Task move_;
};

}  // namespace fennel
