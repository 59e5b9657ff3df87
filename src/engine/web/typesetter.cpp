/*
 * Lays out an HTML page with litehtml and leaves it as labels, boxes and images in a sheet.
 * litehtml calls back into Typesetter, first to measure fonts and pictures, then to draw. Layout
 * runs in units multiplied by the screen's scale, and the finished sheet is shrunk by the same
 * factor. The page's plain text is gathered along the way, in drawing order.
 */
#include "engine/web/typesetter.h"

#include <litehtml/litehtml.h>

#include "engine/core/paths.h"

namespace fennel {
namespace {

using litehtml::uint_ptr;

// litehtml takes its basic rules for elements from this sheet, which a page's own styles can
// override.
constexpr const char* defaultStyles = R"(
  html, body, div, p, h1, h2, h3, ul, header, section, footer { display: block }
  head, title, meta, link, style, script { display: none }
  img { display: inline-block }
  li { display: list-item }
  ul { padding-left: 1.2em; list-style-type: disc }
  p, ul, h1, h2, h3 { margin: 0.7em 0 }
  h1, h2, h3, b, strong { font-weight: bold }
  h1 { font-size: 2em }
  h2 { font-size: 1.5em }
)";

// litehtml reckons in whole numbers, so lengths are rounded on their way to it.
int whole(double length) { return static_cast<int>(std::lround(length)); }
Color colorOf(litehtml::web_color color) {
  return Color::bytes(color.red, color.green, color.blue).faded(color.alpha / 255.0);
}
Rect rectOf(const litehtml::position& box) { return Rect::at({box.x, box.y}, {box.width, box.height}); }

// Answers litehtml's questions, and turns what it draws into nodes.
class Typesetter final : public litehtml::document_container {
 public:
  Typesetter(Vec2 viewSize, Group& sheet, Engine& engine) : engine_(engine), sheet_(sheet), view_(viewSize * scale_) {}

  TypesetPage run(const std::string& html) {
    litehtml::context context;
    context.load_master_stylesheet(defaultStyles);
    const auto document = litehtml::document::createFromUTF8(html.c_str(), this, &context);
    document->render(whole(view_.x));
    // The area to draw covers the full document, not just the view, so that what lies further down
    // gets its nodes too.
    const litehtml::position everything(0, 0, whole(view_.x), std::max(document->height(), whole(view_.y)));
    document->draw(0, 0, 0, &everything);
    // At a scale of 2, a view 300 wide is laid out at 600 and shown at half size; a document
    // height of 1000 is returned as 500. Rounding to whole units is thus finer than a unit of the
    // view.
    sheet_.setScale(1 / scale_);
    return {document->height() / scale_, text_};
  }

 private:
  // Lettering.
  uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override {
    const std::string_view font = std::string_view(family) == "cursive" ? "ZorezeVevuBold.ttf"
                                  : weight >= 600                       ? "Roboto-Bold.ttf"
                                                                        : "Roboto-Regular.ttf";
    metrics->height = whole(fonts_.measure(font, size, "x").y);
    metrics->ascent = whole(fonts_.ascent(font, size));
    // Derived from the other two, so that rounding cannot make ascent and descent differ from the
    // height.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = size / 2;
    // Spaces are then not passed to draw_text, which has to work them out from the gaps.
    metrics->draw_spaces = false;
    letterings_.push_back({.font = font, .size = static_cast<double>(size)});
    return letterings_.size();
  }

  int text_width(const char* text, uint_ptr font) override {
    // Measures with the lettering that draw_text uses, so the boxes fit the labels.
    return whole(fonts_.measure(lettering(font).font, lettering(font).size, text).x);
  }

  void draw_text(uint_ptr, const char* word, uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override {
    sheet_.addLabel(word, lettering(font), {.at = rectOf(box).centre()})->fill = colorOf(color);
    // A word that starts exactly where the last one ended continues it, as when only part of a
    // word is bold. After an end at 80, a box at 80 adds no space and one at 84 does. A new line
    // counts as a gap as well.
    if (!text_.empty() && box.left() != endOfLastWord_) text_ += ' ';
    text_ += word;
    endOfLastWord_ = box.right();
  }

  const Lettering& lettering(uint_ptr font) const { return letterings_.at(font - 1); }
  int pt_to_px(int points) const override { return whole(points * scale_); }
  // Sizes given in em derive from this one, so they grow with the scale too.
  int get_default_font_size() const override { return pt_to_px(15); }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Boxes and pictures.
  void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
    // The top left radius serves for all four corners.
    addBox(rectOf(paint.clip_box), paint.color, paint.border_radius.top_left_x);
    // Drops a foreign picture silently; the journal entry comes from mayLoad.
    if (paint.image.empty() || !staysInside(paint.image)) return;
    sheet_.addImage(paint.image, {.size = Vec2{paint.image_size.width, paint.image_size.height},
                                  .at = {paint.position_x, paint.position_y},
                                  .anchor = Anchor::topLeft});
  }

  void draw_borders(uint_ptr, const litehtml::borders& borders, const litehtml::position& around, bool) override {
    const auto [left, top, right, bottom] = rectOf(around);
    // Each side is a filled strip inside the box: a right border of 2 on a box that ends at 100
    // covers 98 to 100. A side without width makes an empty strip, which addBox skips.
    addBox({left, top, right, top + borders.top.width}, borders.top.color);
    addBox({left, bottom - borders.bottom.width, right, bottom}, borders.bottom.color);
    addBox({left, top, left + borders.left.width, bottom}, borders.left.color);
    addBox({right - borders.right.width, top, right, bottom}, borders.right.color);
  }

  void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
    // Half the width as radius makes the marker round, whatever its type.
    addBox(rectOf(marker.pos), marker.color, marker.pos.width / 2.0);
  }

  void addBox(const Rect& box, litehtml::web_color color, double cornerRadius = 0) {
    // Elements without a visible background come through here too, and should not cost a node.
    if (box.empty() || color.alpha == 0) return;
    sheet_.addRoundedRect(box.size(), cornerRadius, colorOf(color), {.at = box.centre()});
  }

  // Other files.
  bool mayLoad(const std::string& address) const {
    if (!staysInside(address)) engine_.journal.print("a page may load only the game's own files, not " + address);
    return staysInside(address);
  }

  // Loads nothing itself, and only reports an address that is refused.
  void load_image(const char* address, const char*, bool) override { mayLoad(address); }

  void get_image_size(const char* address, const char*, litehtml::size& size) override {
    // Scaled like the rest of the layout: a picture 100 wide counts as 200 at a scale of 2. A
    // foreign one has no natural size.
    const Vec2 natural = staysInside(address) ? engine_.display.pictures.naturalSize(address) * scale_ : Vec2{};
    size.width = whole(natural.x);
    size.height = whole(natural.y);
  }

  void import_css(std::string& styles, const std::string& address, std::string&) override {
    if (!mayLoad(address)) return;
    const auto text = engine_.media.read(address);
    if (!text) engine_.journal.missing(address);
    // A missing file is reported and counts as an empty style sheet.
    styles = text.value_or("");
  }

  // The view.
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, whole(view_.x), whole(view_.y)}; }

  void get_media_features(litehtml::media_features& media) const override {
    // Media queries are judged by the view, as if it were the whole device.
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = whole(view_.x);
    media.height = media.device_height = whole(view_.y);
  }

  // What a page that is only read has no use for.
  void delete_font(uint_ptr) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null makes litehtml create its own element for the tag.
    return nullptr;
  }

  // The order of these members matters: fonts_ and scale_ are read from engine_, and view_ is
  // multiplied by scale_ in the constructor.
  Engine& engine_;
  Fonts& fonts_ = engine_.display.fonts;
  const double scale_ = engine_.display.screen.scale;
  Group& sheet_;
  const Vec2 view_;
  std::vector<Lettering> letterings_;  // A font's handle is its position here, counted from 1.
  std::string text_;
  int endOfLastWord_ = 0;
};

}  // namespace

TypesetPage typeset(const std::string& html, Vec2 viewSize, Group& sheet, Engine& engine) {
  // The Typesetter lasts for this one call, while the nodes it made stay in the sheet.
  return Typesetter(viewSize, sheet, engine).run(html);
}

}  // namespace fennel
