#pragma once

#include "toolkit/text.h"

namespace fennel {

struct ButtonOptions {
  std::string_view file_on;
  std::string_view on, off, disabled;  // Frames; `on` is the file of a GraphicsButton with a label.
  double w = 0, h = 0;
  std::string label;
  double sc = 0;  // Exactly 1 enlarges a sheet button.
  Vec2 anchor = Anchor::topLeft;
  bool onClickedOver = false;  // The pressed look comes with the release, and stays.
  bool ignoreSound = false;
};

// Shows its pressed frame under a finger. Its owner listens for the action.
class SheetButton : public Actor {
 public:
  SheetButton(Group& parent, App& app, const ImageSheetDescriptor& sheet, const ButtonOptions& options,
              double enlargement, bool clicks);

  // These change the look alone, and only of a button that has a disabled frame.
  void enable() { setEnabled(true); }
  void disable() { setEnabled(false); }
  bool isEnabled() const { return enabled_; }
  void clean() { touches_.cancel(); }

  Ref<Image> off, on, disabled;

 private:
  void follow(const Touch& touch);
  void latch(const Touch& touch);
  void showPressed(bool pressed);
  void setEnabled(bool enabled);

  bool clicks_;
  bool enabled_ = true;
  bool marked_ = false;
  Task touches_;
};

// Makes picture buttons. Use one of the two kinds below, made on the spot.
class ButtonMaker {
 public:
  Ref<Group> construct(Group& parent, const ButtonOptions& options) const;

 protected:
  explicit ButtonMaker(App& app) : app_(app) {}

  Ref<Group> labelled(Group& parent, const ButtonOptions& options, const Text& text) const;

  App& app_;
};

// Buttons that click, on a sheet of the caller's.
class ClassesButton : public ButtonMaker {
 public:
  explicit ClassesButton(App& app, const ImageSheetDescriptor* uisheet = nullptr)
      : ButtonMaker(app), uisheet_(uisheet) {}

  Ref<Group> constructWithLabel(Group& parent, const ButtonOptions& options) const {
    return labelled(parent, options, classesText);
  }
  // Throws Error without a sheet.
  Ref<SheetButton> constructFromSheet(Group& parent, const ButtonOptions& options) const;

 private:
  const ImageSheetDescriptor* uisheet_;
};

// Silent buttons, on the pipe game's sheet.
class GraphicsButton : public ButtonMaker {
 public:
  explicit GraphicsButton(App& app) : ButtonMaker(app), sheet_(app.sheets[sheet::pipeGame]) {}

  Ref<Group> constructWithLabel(Group& parent, ButtonOptions options) const;
  Ref<Image> getImage(Group& parent, std::string_view name) const { return parent.addImage(sheet_.frame(name)); }
  Ref<SheetButton> constructFromSheet(Group& parent, const ButtonOptions& options) const;
  // Throws Error without a menu.
  Ref<SheetButton> getHomeSmall(const Ref<Group>& Menu) const;

 private:
  const ImageSheetDescriptor& sheet_;
};

}  // namespace fennel
