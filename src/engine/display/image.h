#pragma once

#include "engine/display/leaf.h"
#include "engine/display/sheet.h"

namespace fennel {

class Picture;

// A picture file or a frame of a sheet, at its natural size until it is resized.
class Image : public Leaf {
 public:
  Image(Group& parent, std::string_view file);
  Image(Group& parent, SheetFrame frame);

  const std::string& file() const { return file_; }

  Look look() const override;
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;

 protected:
  void showFrame(int number);
  void onRemoved() override;

  SheetFrame frame_;

 private:
  std::string file_;
  std::shared_ptr<Picture> picture_;
};

// An image that plays sequences of its sheet's frames. Cancelling tweens and timers does not stop it.
class Sprite : public Image {
 public:
  // It starts on the first frame of the first sequence, not yet playing.
  Sprite(Group& parent, SheetRef sheet, std::vector<Sequence> sequences);

  // Stops and rewinds. Throws Error for a name that the sprite does not have.
  void setSequence(std::string_view sequence);
  void play();
  void play(std::string_view sequence);
  void pause() { playing_.cancel(); }

  bool playing() const { return playing_.running(); }
  int frameNumber() const { return frame_.number; }
  const std::string& sequence() const { return sequences_[current_].name; }

  Signal<> ended;

  Look look() const override;

 private:
  void advance();

  std::vector<Sequence> sequences_;
  std::size_t current_ = 0;
  Time played_{};
  Time lastAdvance_{};
  Task playing_;
};

}  // namespace fennel
