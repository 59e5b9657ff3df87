/*
 * Covers the choice of a language, the ways out of its scene and the word files behind it. A
 * choice is saved in the data folder and loads that language's words into kit::Localization, which
 * other scenes then ask by key. The WordFiles tests put small files of their own in a scratch
 * media folder, to see how files are merged and what is reported when one is absent, broken or
 * refused.
 */
#include "kit/localization.h"
#include "support/scratch_media.h"

namespace fennel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// What get answers for a key without a word; the tests tell a missing word by it alone.
constexpr const char* notFound = "***** WORD NOT FOUND *****";

// The tick marks the current language: its centre is expected 14 to the left of the name and level
// with its middle, give or take 2.
void expectTickBeside(Playtest& game, std::string_view language) {
  const Rect name = game.find(language).bounds;
  EXPECT_THAT(game.centreOf("check.png"), IsAt({name.xMin - 14, name.centre().y}, 2));
}

TEST(LanguagesScene, AChoiceChangesTheWordsReturnsAndIsRemembered) {
  // Outlives both games. The first ends with the inner block, so the second can know the choice
  // only from what was saved here.
  const ScratchFolder data;
  {
    Playtest game({.dataFolder = data.root()});
    game.app().gotoScene("scene-languages", atOnce, {.coming_from = "common.scene-parents"});
    expectTickBeside(game, "English");
    game.tapOn("Polski");
    EXPECT_TRUE(game.waitForScene("common.scene-parents"));
    EXPECT_EQ(game.app().module<kit::Localization>().get("egg"), "jajko");
  }
  Playtest game({.scene = "common.scene-languages", .dataFolder = data.root()});
  expectTickBeside(game, "Polski");
  EXPECT_EQ(game.app().preference.text("language_name"), "Polski");
}

TEST(LanguagesScene, FitsEveryScreenAndItsCloseButtonLeadsHome) {
  for (const Vec2 pixels : screenShapes) {
    // A quarter of the size in both directions keeps the screen's shape.
    Playtest game({.pixels = pixels / 4, .scene = "scene-languages"});
    const Rect screen = Rect::at({}, game.app().screen.size());
    for (const auto* name : {"check.png", "close.png", "Italiano", "Türkçe"}) {
      const Rect box = game.find(name).bounds;
      // Two opposite corners are enough, as the boxes are upright.
      EXPECT_TRUE(screen.contains(box.point(Anchor::topLeft)) && screen.contains(box.point(Anchor::bottomRight)))
          << name << " on " << testing::PrintToString(pixels);
    }
    game.tapOn("close.png");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
    // Leaving by the close button is not a choice, so nothing may be saved.
    EXPECT_EQ(game.saves("language"), 0);
  }
}

TEST(LanguagesScene, ItsCloseButtonReturnsWhereItCameFromOrElseHome) {
  // An empty name and one that belongs to no scene both fall back to the main menu.
  const std::pair<const char*, const char*> cases[] = {
      {"", "mainMenu"}, {"nowhere", "mainMenu"}, {"common.scene-parents", "common.scene-parents"}};
  for (const auto& [comingFrom, leadsTo] : cases) {
    Playtest game;
    game.app().gotoScene("scene-languages", atOnce, {.coming_from = comingFrom});
    ASSERT_TRUE(game.waitForScene("scene-languages"));
    game.tapOn("close.png");
    EXPECT_TRUE(game.waitForScene(leadsTo)) << '"' << comingFrom << '"';
  }
}

TEST(LanguagesScene, TheBackKeyLeadsHomeFromWhereverItWasEnteredAndIsThenGivenBack) {
  Playtest game;
  game.app().gotoScene("scene-languages", atOnce, {.coming_from = "common.scene-parents"});
  // Unlike the close button, the back key ignores coming_from. The second press, on the main menu,
  // quits, so the languages scene no longer holds the key.
  game.back();
  ASSERT_TRUE(game.waitForScene("mainMenu"));
  game.back();
  EXPECT_TRUE(game.hasQuit());
}

TEST(Localization, EveryListedLanguageHasItsWords) {
  Playtest game;
  auto& localization = game.app().module<kit::Localization>();
  // Keeps the loop below from passing on an empty or shortened list.
  ASSERT_GE(localization.the_lang_list().size(), 6);
  for (const auto& language : localization.the_lang_list()) {
    localization.choose(language);
    EXPECT_NE(localization.get("well-done"), notFound) << language.name;
  }
}

struct WordFiles : testing::Test {
  // The scratch folder lacks files the game looks for, and that is no failure here.
  WordFiles() { game.missingFilesExpected = true; }

  // Wraps the entries in the least a word file needs. They go in as they are, so an ampersand must
  // already be written as an entity.
  void write(const std::string& file, const std::string& entries) const {
    replaceFile(media.path(file), "<plist><dict>" + entries + "</dict></plist>");
  }

  // Has to be declared before game, which is given its root when it is built.
  ScratchMedia media{"Assets/Meadow/sounds/Speech"};
  Playtest game{{.mediaFolder = media.root()}};
};

TEST_F(WordFiles, AreMergedInOrderAndThoseThatCannotBeReadAreNamed) {
  write("first", "<key>a</key><string>one</string><key>b</key><string>two</string>");
  write("second", "<key>b</key><string>this &amp; that</string>");
  write("unclosed", "<key>a</key><string>");
  write("unpaired", "<key>a</key><key>b</key>");
  replaceFile(media.path("listless"), "<plist/>");

  Localization words(game.app());
  // A later file wins: b is "two" in the first and "this & that" in the last. The broken files in
  // between also name a, yet it stays "one", so they add nothing and do not stop the files after
  // them.
  words.construct({"first", "absent", "unclosed", "unpaired", "listless", "second"});
  EXPECT_EQ(words.get("a"), "one");
  EXPECT_EQ(words.get("b"), "this & that");
  EXPECT_EQ(words.get("c"), notFound);
  for (const auto* file : {"absent", "unclosed", "unpaired", "listless"}) {
    EXPECT_THAT(game.console, Contains(HasSubstr(file)));
  }
  // Constructing again starts from nothing, so a, which only the first file has, is gone.
  words.construct({"second"});
  EXPECT_EQ(words.get("a"), notFound);
  words.dispose();
  EXPECT_EQ(words.get("b"), notFound);
}

TEST_F(WordFiles, TheLanguagesSceneRunsWithoutAListAndAListIsReadOnce) {
  const std::string list = "Assets/Meadow/sounds/Speech/languages.plist";
  game.app().gotoScene("scene-languages");
  EXPECT_THAT(game.console, Contains(HasSubstr(list)));

  // The list was absent when the scene asked for it, and that failure is not kept: the first pass
  // finds Suomi. The second pass rewrites the file, but the list already read stays.
  for (const std::string name : {"Suomi", "Finnish"}) {
    write(list, "<key>fi</key><string>" + name + "</string>");
    EXPECT_THAT(game.app().module<kit::Localization>().the_lang_list(), testing::ElementsAre(Property{"fi", "Suomi"}));
  }
}

TEST_F(WordFiles, AreNotLookedForUnderANameThatCouldLeaveItsFolder) {
  kit::Localization words(game.app());
  // Nothing here restores the language code before the theme name has its turn, yet a single
  // message is expected then, the theme's.
  for (const auto& [name, what] : {std::pair{&words.language, "language code"},
                                   std::pair{&game.app().module<Theme>().current_teheme, "theme name"}}) {
    for (const auto* bad : {"", ".", "..", "../en", "/etc", "a\\b"}) {
      *name = bad;
      // Leaves only the message of this one name to be matched.
      game.console.clear();
      words.construct();
      EXPECT_THAT(game.console, testing::ElementsAre(AllOf(HasSubstr(what), HasSubstr("refused")))) << bad;
    }
  }
}

}  // namespace
}  // namespace fennel
