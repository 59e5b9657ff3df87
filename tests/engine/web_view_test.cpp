/*
 * Shows small pages in a web view and checks what is painted, how far they scroll and which files
 * are refused. show() writes the page into the rig's media folder and then requests it, so the
 * files that a page names must be written before. The view covers 10 to 90 on both axes of the 100
 * unit stage.
 */
#include "engine/web/web_view.h"

#include <filesystem>

#include "rig.h"

namespace fennel {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Bitmap::Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};

struct WebViews : testing::Test, Rig {
  WebViews() {
    std::filesystem::create_symlink(Playtest().engine().media.path("Roboto-Regular.ttf"),
                                    media.path("Roboto-Regular.ttf"));
    view->moveTo({50, 50});
  }

  void show(std::string_view html) {
    replaceFile(media.path("page.htm"), html);
    view->request("page.htm");
  }

  const Ref<WebView> view = stage.add<WebView>(engine, Vec2{80, 80});
};

TEST_F(WebViews, ScrollByFingerAndWheelAsFarAsThePageGoesAndPaintOnlyInsideTheirBox) {
  writePicture("blue.png", 80, 100, {blue});
  replaceFile(media.path("page.css"), "div { height: 100pt; background: red } img { display: block }");
  show(R"(<link rel="stylesheet" href="page.css"><div>Top</div><img src="blue.png">)");
  EXPECT_EQ(engine.screenshot().at(80, 80), red);

  engine.input.touch(0, Touch::Phase::began, {50, 80});
  engine.input.touch(0, Touch::Phase::moved, {50, 5});
  engine.input.touch(0, Touch::Phase::ended, {50, 5});
  EXPECT_EQ(view->scrolled(), 75);
  const Bitmap shot = engine.screenshot();
  // Screen y = 50 is now page y = 50 - 10 + 75 = 115, past the 100 units of red.
  EXPECT_EQ(shot.at(50, 50), blue);
  // If the page were painted outside its box, these two points would show page y = 70, which is
  // red, and 160, which is blue.
  EXPECT_NE(shot.at(50, 5), red);
  EXPECT_NE(shot.at(50, 95), blue);

  EXPECT_FALSE(engine.input.wheel({.at = {5, 50}, .clicks = -1}));
  engine.input.wheel({.at = {50, 50}, .clicks = -9});
  // The page is 100 + 100 units high and the box 80, so it stops at 120.
  EXPECT_EQ(view->scrolled(), 120);
  engine.input.wheel({.at = {50, 50}, .clicks = 9});
  EXPECT_EQ(view->scrolled(), 0);
}

TEST_F(WebViews, LoadNothingButTheGamesOwnFiles) {
  writePicture("blue.png", 80, 80, {blue});
  // Leads out of the media folder and back to the same picture, so it is refused although the file
  // exists.
  const std::string roundabout = "../" + std::filesystem::path(media.root()).filename().string() + "/blue.png";
  for (const std::string& address : {media.path("blue.png"), roundabout, std::string("https://example.org/a.png")}) {
    show("<img width=80 height=80 src='" + address + "'>Words");
    EXPECT_THAT(console, Contains("a page may load only the game's own files, not " + address));
    EXPECT_NE(engine.screenshot().at(50, 50), blue);
  }
}

TEST_F(WebViews, NameAPageThatIsMissingOrNoTextAndApologise) {
  replaceFile(media.path("empty.htm"), "<html><p");
  writePicture("picture.htm", 4, 4, {red});
  for (const std::string file : {"absent.htm", "empty.htm", "picture.htm"}) {
    // A good page comes first in each round, so the apology found below cannot be left from the
    // round before.
    show("<p>Some <b>words</b>.");
    EXPECT_EQ(view->look().text, "Some words.");
    view->request(file);
    EXPECT_THAT(console, Contains(HasSubstr(file)));
    EXPECT_THAT(view->look().text, HasSubstr("cannot be shown"));
  }
}

}  // namespace
}  // namespace fennel
