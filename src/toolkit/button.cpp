/*
 * Builds two sorts of button: sheet buttons, which swap frames as they are touched, and plain
 * groups with a picture and perhaps a label. The makers settle the sheet, the enlargement and the
 * click sound and pass them to SheetButton, which picks its touch behaviour by
 * options.onClickedOver.
 */
#include "toolkit/button.h"

namespace fennel {

SheetButton::SheetButton(Group& parent, App& app, const ImageSheetDescriptor& sheet, const ButtonOptions& options,
                         double enlargement, bool clicks)
    : Actor(parent, app), clicks_(clicks) {
  // Only an sc of exactly 1 applies the enlargement, such as 1.35 from ClassesButton; 0 or 0.8
  // leaves the frames at scale 1.
  const Place place{.anchor = options.anchor, .scale = options.sc == 1 ? enlargement : 1};
  off = addImage(sheet.frame(options.off), place);
  on = addImage(sheet.frame(options.on), place);
  on->visible = false;
  if (!options.disabled.empty()) {
    disabled = addImage(sheet.frame(options.disabled), place);
    disabled->visible = false;
  }
  touches_ = onTouch([this, latches = options.onClickedOver](const Touch& touch) {
    latches ? latch(touch) : follow(touch);
    return false;
  });
}

void SheetButton::follow(const Touch& touch) {
  if (touch.moved()) return;
  showPressed(touch.began());
  if (touch.over() && clicks_) play("button");
}

// A touch that begins here sets the mark, and the next event other than a move clears it, so a
// release counts only after a beginning on this button.
void SheetButton::latch(const Touch& touch) {
  if (touch.moved()) return;
  if (touch.over() && marked_) showPressed(true);
  marked_ = touch.began();
}

void SheetButton::showPressed(bool pressed) {
  on->visible = pressed;
  off->visible = !pressed;
}

// Without a disabled frame nothing changes, and isEnabled() stays true.
void SheetButton::setEnabled(bool enabled) {
  if (!disabled) return;
  enabled_ = off->visible = enabled;
  disabled->visible = !enabled;
}

Ref<Group> ButtonMaker::construct(Group& parent, const ButtonOptions& options) const {
  const auto button = parent.addGroup();
  button->addImage(options.file_on, {.size = Vec2{options.w, options.h}, .anchor = Anchor::topLeft});
  return button;
}

Ref<Group> ButtonMaker::labelled(Group& parent, const ButtonOptions& options, const Text& text) const {
  const auto button = construct(parent, options);
  const auto label = text.renderWithStyle(*button, app_, options.label, 20, {.color = "ffffff"});
  // A label 20 high on a button 40 high is put at y = 30.
  label->moveTo({options.w / 2, (options.h + label->height()) / 2});
  return button;
}

Ref<SheetButton> ClassesButton::constructFromSheet(Group& parent, const ButtonOptions& options) const {
  if (!uisheet_) throw Error("a sheet button needs the sheet uisheet");
  return parent.add<SheetButton>(app_, *uisheet_, options, 1.35, !options.ignoreSound);
}

Ref<Group> GraphicsButton::constructWithLabel(Group& parent, ButtonOptions options) const {
  // construct() reads file_on, while callers here give the file as `on`. The options are a copy,
  // so the caller's stay as they were.
  options.file_on = options.on;
  return labelled(parent, options, graphicsText);
}

Ref<SheetButton> GraphicsButton::constructFromSheet(Group& parent, const ButtonOptions& options) const {
  return parent.add<SheetButton>(app_, sheet_, options, app_.config.globalScale, false);
}

Ref<SheetButton> GraphicsButton::getHomeSmall(const Ref<Group>& Menu) const {
  if (!Menu) throw Error("the small home button needs the group Menu");
  return constructFromSheet(*Menu, {.on = "btn-home", .off = "btn-home", .sc = 0.8});
}

}  // namespace fennel
