#pragma once

#include "engine/web/typesetter.h"

namespace fennel {

// A window on one of the game's own pages, scrolled by a finger or the wheel. It has no background of its own.
class WebView : public Leaf {
 public:
  WebView(Group& parent, Engine& engine, Vec2 size);

  // A page that cannot be shown is reported by name, and an apology takes its place.
  void request(const std::string& file);

  // How much of the page lies above the view.
  double scrolled() const { return scrolled_; }

  void resize(Vec2 /*size*/) override {}
  Look look() const override { return {.kind = "web", .file = file_, .text = page_.text}; }
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;

 private:
  bool load(const std::string& file);
  void show(const std::string& html);
  bool drag(const Touch& touch);
  void scrollTo(double offset);
  void onRemoved() override { inside_.remove(); }

  Engine& engine_;
  std::string file_;
  TypesetPage page_;
  Ref<Group> inside_;  // It is not on the stage: only this view paints it.
  Ref<Group> sheet_;
  Ref<Shape> thumb_;
  double scrolled_ = 0;

  struct Grip {
    int finger;
    double y;
  };
  std::optional<Grip> grip_;
};

}  // namespace fennel
