/*
 * Typesets an HTML file onto a sheet and shows the part of it that fits the view. request() puts
 * the apology in place of a page that load() turns down, and show() swaps the sheet's contents and
 * goes back to the top. Fingers and the wheel both end in scrollTo(), which keeps the offset, the
 * sheet and the thumb in step.
 */
#include "engine/web/web_view.h"

#include "engine/core/paths.h"

namespace fennel {
namespace {

constexpr double wheelStep = 48;
constexpr Vec2 thumbSize{3, 60};
constexpr Vec2 thumbMargin{4, 14};

constexpr const char* apology = R"(<p style="padding: 1em; background: white">Sorry, this page cannot be shown.</p>)";

}  // namespace

WebView::WebView(Group& parent, Engine& engine, Vec2 size)
    : Leaf(parent), engine_(engine), inside_(*new Group(display())) {
  box_ = Rect::centred(size);
  inside_->moveTo(box_.point(Anchor::topLeft));
  sheet_ = inside_->addGroup();
  thumb_ = inside_->addRoundedRect(thumbSize, thumbSize.x / 2, black.faded(0.3),
                                   {.at = {size.x - thumbMargin.x, 0}, .anchor = Anchor::topRight, .visible = false});

  onTouch([this](const Touch& touch) { return drag(touch); });
  listen(engine.input.wheelTurned, [this](const Wheel& wheel) {
    if (!contentBounds().contains(wheel.at)) return false;
    // A positive count of clicks moves towards the top: from 100, one click leads to 52.
    scrollTo(scrolled_ - wheel.clicks * wheelStep);
    return true;
  });
}

void WebView::request(const std::string& file) {
  file_ = file;
  if (!load(file)) show(apology);
}

bool WebView::load(const std::string& file) {
  // A name that fails staysInside() is not read at all, and is then reported like a file that is
  // missing.
  const auto html = staysInside(file) ? engine_.media.read(file) : std::nullopt;
  if (!html) {
    engine_.journal.missing(file);
    return false;
  }
  // Any text is HTML of a kind, so only a file that is no text, or says nothing, counts as malformed.
  show(html->find('\0') == std::string::npos ? *html : "");
  if (page_.text.empty()) engine_.journal.print(file + " is malformed: it holds no text");
  return !page_.text.empty();
}

void WebView::show(const std::string& html) {
  sheet_->removeChildren();
  page_ = typeset(html, size(), *sheet_, engine_);
  scrollTo(0);
}

bool WebView::drag(const Touch& touch) {
  const double y = toLocal(touch.at).y;
  if (touch.began()) {
    engine_.input.takeFocus(touch, *this);
    // The latest finger to land takes the grip, and the moves of an earlier one are ignored from
    // then on.
    grip_ = Grip{touch.finger, y};
  } else if (grip_ && grip_->finger == touch.finger) {
    // The exchange yields the finger's last height and stores the new one, so a finger that goes
    // from 200 up to 170 scrolls 30 further down.
    scrollTo(scrolled_ + std::exchange(grip_->y, y) - y);
    if (touch.over()) grip_.reset();
  }
  return true;
}

void WebView::scrollTo(double offset) {
  // A page shorter than the view has a range of 0, which pins it to the top, hides the thumb and
  // skips the division below.
  const double range = std::max(page_.height - height(), 0.0);
  scrolled_ = std::clamp(offset, 0.0, range);
  sheet_->y = -scrolled_;
  thumb_->visible = range > 0;
  // In a view 400 high the thumb travels from 14 to 326, and stands at 170 when half the range is
  // scrolled.
  if (range > 0) thumb_->y = std::lerp(thumbMargin.y, height() - thumbMargin.y - thumbSize.y, scrolled_ / range);
}

void WebView::paint(Painter& painter, const Transform& toPixels, double opacity) {
  painter.pushClip(toPixels.around(box_));
  inside_->paint(painter, toPixels * inside_->transform(), opacity);
  painter.popClip();
}

}  // namespace fennel
