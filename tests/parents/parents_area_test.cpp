/*
 * Walks through the parents area as a player would, by way of the gate or by starting in the
 * scene, and checks its tabs, its back button, the privacy page and the links painted into its
 * pictures. A painted link has no node of its own to look up, so tapInside turns a point of the
 * picture into a point of the stage. What a tap achieved is read from the logged mail, rating and
 * link events, from the sounds and from the console. The privacy page is tested both as a layer
 * over the parents area and as a scene.
 */
#include "engine/web/web_view.h"
#include "support/gate_player.h"
#include "support/scratch_media.h"

namespace fennel {
namespace {

using testing::ElementsAre;

constexpr const char* parentsArea = "common.scene-parents";

// Needs the main menu on screen. Clearing the events at the end keeps the clicks and links of the
// menu and the gate out of the caller's counts. A failed ASSERT leaves this helper but not the
// test that called it.
void enterThroughTheGate(Playtest& game) {
  game.tapOn("btn-info.png");
  passGate(game);
  ASSERT_TRUE(game.waitForScene(parentsArea));
  game.events.clear();
}

// Taps a point of a picture, given in the units in which the picture is drawn.
void tapInside(Playtest& game, std::string_view picture, Vec2 point) {
  // The point is counted from the picture's corner, while toContent is given one counted from its
  // centre, hence the half size taken off. Going through the node keeps the point right at
  // whatever scale the picture is shown.
  const Ref<Leaf> leaf = game.find(picture).node;
  game.tap(leaf->toContent(point - leaf->size() / 2));
}

std::vector<std::string> linksOpened(const Playtest& game) {
  std::vector<std::string> urls;
  for (const event::Link& link : game.logged<event::Link>()) urls.push_back(link.url);
  return urls;
}

TEST(ParentsArea, EveryPageFitsAndItsPaintedButtonsReachTheDevice) {
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    // Dividing both sides by 4 keeps the shape of the screen, which is what decides whether a page
    // fits.
    Playtest game({.pixels = pixels / 4});
    enterThroughTheGate(game);
    const auto expectToFit = [&](std::string_view picture) {
      const Rect box = game.find(picture).bounds;
      EXPECT_TRUE(box.xMin >= 0 && box.xMax <= game.app().screen.width) << picture;
      // Heights grow downwards, so a page must begin below the bottom edge of the logo and end
      // above the top edge of the strip of tabs.
      EXPECT_GE(box.yMin, game.find("logo.png").bounds.yMax) << picture;
      EXPECT_LE(box.yMax, game.find("slidebg.png").bounds.yMin) << picture;
    };

    expectToFit("kids.png");
    expectToFit("about-text.png");
    tapInside(game, "about-text.png", {130, 175});
    tapInside(game, "about-text.png", {260, 201});

    game.tapOn("heart.png");
    expectToFit("review.png");
    tapInside(game, "review.png", {125, 275});

    game.tapOn("plus.png");
    expectToFit("store.png");
    tapInside(game, "store.png", {130, 345});

    game.tapOn("more.png");
    expectToFit("connect.png");
    tapInside(game, "connect.png", {185, 70});
    tapInside(game, "connect.png", {75, 285});

    // The six painted taps must come out as three mails, one rating and two links. A tap that
    // missed its button would leave one of these counts short.
    const auto mails = game.logged<event::Mail>();
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(mails[0].to + ' ' + mails[0].subject, "hello@example.org Hi!");
    EXPECT_EQ(game.logged<event::Rate>().size(), 1);
    EXPECT_THAT(linksOpened(game), ElementsAre("https://example.org/store", "social://example.org/fennelcups"));
  }
}

TEST(ParentsArea, OpensTheSocialPageOnTheWebWhenNoAppTakesItsLink) {
  std::vector<std::string> tried;
  // Stands in for a device without the app: it notes the address and reports success for https
  // alone. emplace_back returns the stored string, so one expression does both. The refusal of the
  // first address is what brings the second.
  const auto webOnly = [&](const std::string& url) { return tried.emplace_back(url).starts_with("https:"); };
  Playtest game({.scene = parentsArea, .device = {.opener = webOnly}});
  game.tapOn("more.png");
  tapInside(game, "connect.png", {75, 285});
  EXPECT_THAT(tried, ElementsAre("social://example.org/fennelcups", "https://example.org/social/fennelcups"));
}

TEST(ParentsArea, ATabWantsASteadyFingerAndEveryVisitStartsOnTheFirstPage) {
  Playtest game;
  enterThroughTheGate(game);
  const Vec2 heart = game.centreOf("heart.png");
  // From 8 units before the centre to 8 beyond it makes 16 sideways, too far for a tap. The drag
  // of 7 and 7 further down makes 14 and counts.
  game.drag(heart - Vec2{8, 0}, heart + Vec2{8, 0});
  EXPECT_TRUE(game.sees("kids.png"));
  EXPECT_EQ(game.heard("click.mp3"), 0);

  game.drag(heart - Vec2{7, 0}, heart + Vec2{7, 0});
  // Taps the tab whose page is already open: the page stays, but the click sounds again, which
  // makes two.
  game.tap(heart);
  EXPECT_TRUE(game.sees("review.png") && game.sees("heart-on.png"));
  EXPECT_FALSE(game.sees("kids.png") || game.sees("info-on.png"));
  EXPECT_EQ(game.heard("click.mp3"), 2);

  game.tapOn("btnback.png");
  ASSERT_TRUE(game.waitForScene("mainMenu"));
  EXPECT_EQ(game.heard("click.mp3"), 3);
  enterThroughTheGate(game);
  EXPECT_TRUE(game.sees("kids.png") && game.sees("info-on.png"));
}

// A tab or the back button keeps its press when the finger slides off it, acts on a release less than 15 units
// sideways from the press at any height, and looks pressed exactly while the finger is down that near.
TEST(ParentsArea, ButtonsLookPressedExactlyWhileTheirReleaseWouldAct) {
  const auto turnedToReview = [](Playtest& game) { return game.sees("review.png"); };
  const auto wentHome = [](Playtest& game) { return game.waitForScene("mainMenu"); };
  // The lambdas capture nothing, so they convert to the plain function pointers held in acted.
  // That lets a tab and the back button share one table although their effects are seen in
  // different ways.
  const struct {
    const char* button;
    std::vector<Vec2> way;  // From the button's centre.
    bool (*acted)(Playtest&);
    bool acts;
  } presses[] = {
      {"heart.png", {{0, -60}}, turnedToReview, true},
      {"heart.png", {{0, -60}, {14, -90}}, turnedToReview, true},
      {"heart.png", {{0, -60}, {0, 0}}, turnedToReview, true},
      {"heart.png", {{60, 0}, {-14, 0}}, turnedToReview, true},
      {"heart.png", {{0, -60}, {-15, -60}}, turnedToReview, false},
      {"heart.png", {{60, 0}}, turnedToReview, false},
      {"heart.png", {{56, 0}}, turnedToReview, false},  // Onto the next tab, which does nothing either.
      {"btnback.png", {{0, 100}}, wentHome, true},
      {"btnback.png", {{0, 100}, {100, 100}, {10, 0}}, wentHome, true},
      {"btnback.png", {{100, 100}}, wentHome, false},
      {"btnback.png", {{60, 0}}, wentHome, false},
  };
  for (const auto& [button, way, acted, acts] : presses) {
    SCOPED_TRACE(button + testing::PrintToString(way));
    Playtest game({.scene = parentsArea});
    ASSERT_TRUE(game.waitForScene(parentsArea));
    const Sight face = game.find(button);
    const Vec2 centre = face.bounds.centre();
    game.down(centre);
    EXPECT_NE(face.node->fill, white);
    for (const Vec2 step : way) {
      game.move(centre + step);
      EXPECT_EQ(face.node->fill != white, std::abs(step.x) < 15) << "at " << testing::PrintToString(step);
    }
    game.up(centre + way.back());
    EXPECT_EQ(face.node->fill, white);
    // For the back button this runs the game on until the main menu appears. A press that should
    // not act therefore has the whole wait in which to prove it did nothing. The colour is checked
    // before, while the scene is still there.
    EXPECT_EQ(acted(game), acts);
    EXPECT_EQ(game.heard("click.mp3"), acts ? 1 : 0);
  }
}

TEST(ParentsArea, GoesOnWithoutItsLinksWhenTheSettingsAreMalformed) {
  const ScratchMedia media("unused");
  // The object breaks off after its first key, so the file cannot be parsed and no address can be
  // read from it. The scene must open all the same.
  replaceFile(media.path("settings.json"), "{ \"contactAddress\": ");
  Playtest game({.scene = parentsArea, .mediaFolder = media.root()});
  game.missingFilesExpected = true;
  EXPECT_THAT(game.console, testing::Contains(testing::HasSubstr("settings.json")));
  ASSERT_TRUE(game.waitForScene(parentsArea));
  // Drops the complaint about the settings, so that what follows counts just the three taps on
  // links, each of which must say that it has no address.
  game.console.clear();
  // Halfway between the two points tapped in the first test: (130 + 260) / 2 = 195 and (175 + 201)
  // / 2 = 188.
  tapInside(game, "about-text.png", {195, 188});
  game.tapOn("heart.png");
  game.tapOn("review.png");
  game.tapOn("plus.png");
  tapInside(game, "store.png", {130, 344});
  EXPECT_THAT(game.console, testing::Contains(testing::HasSubstr("no address")).Times(3));
  EXPECT_TRUE(game.logged<event::Mail>().empty() && game.logged<event::Rate>().empty() && linksOpened(game).empty());
  game.back();
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

TEST(Privacy, OpensScrollsAndClosesBothWaysLeavingTheParentsAreaAsItWas) {
  Playtest game;
  enterThroughTheGate(game);
  const Vec2 link = game.centreOf("Privacy policy"), heart = game.centreOf("heart.png");
  // Looks the page up afresh on each call, since it is closed and opened again in between. The
  // cast to a reference throws if the node found is not a WebView.
  const auto scrolled = [&] { return dynamic_cast<WebView&>(*game.find("Privacy.htm").node).scrolled(); };
  // Ends on the link but began 60 units below it, so it is a drag and must not open the page.
  game.drag(link + Vec2{0, 60}, link);
  EXPECT_FALSE(game.sees("Privacy.htm"));

  game.tap(link);
  EXPECT_THAT(game.find("Privacy.htm").text, testing::HasSubstr("sends nothing to anyone"));
  // The finger rises from 400 to 150, and the text must follow it by the same 250 units.
  game.drag({100, 400}, {100, 150});
  EXPECT_NEAR(scrolled(), 250, 0.01);
  // The tab lies under the open page and must not receive this tap. The checks for kids.png and
  // for no click at the end would show it if it did.
  game.tap(heart);
  // The page closes on the press already. The release then falls on the link that is uncovered,
  // and must not open the page again.
  game.down(link);  // The close button lies over the link.
  EXPECT_FALSE(game.sees("Privacy.htm"));
  game.up(link);
  EXPECT_FALSE(game.sees("Privacy.htm"));

  game.tap(link);
  EXPECT_EQ(scrolled(), 0);
  // The first back key closes the page and stays in the parents area; the second one, below,
  // leaves for the main menu.
  game.back();
  game.wait(1s);
  EXPECT_FALSE(game.sees("Privacy.htm"));
  EXPECT_TRUE(game.sees("kids.png"));

  game.back();
  EXPECT_TRUE(game.waitForScene("mainMenu"));
  EXPECT_EQ(game.heard("click.mp3"), 0);
}

TEST(Privacy, LeadsHomeWhenItWasEnteredAsAnOrdinaryScene) {
  for (const bool byKey : {false, true}) {
    Playtest game({.scene = "scene-privacy"});
    // Without a parents area beneath it, closing has to change the scene. The key must do the same
    // as the button and not quit the game.
    byKey ? game.back() : game.tapOn("close.png");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
    EXPECT_FALSE(game.hasQuit());
  }
}

}  // namespace
}  // namespace fennel
