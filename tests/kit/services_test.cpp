/*
 * Tests four services of the kit: the database, the download manager, the back button stack and
 * the sound control. The database tests take shipped files from one scratch folder and write to
 * another, and the download test calls the manager's callbacks by hand. The back button and sound
 * tests move the game's clock to just before or after the end of a rest or an effect, since the
 * same call does different things on either side of it.
 */
#include "engine/core/paths.h"
#include "kit/backbutton.h"
#include "kit/db.h"
#include "kit/download_manager.h"
#include "kit/sound_control.h"
#include "support/scratch_media.h"
#include "toolkit/localization.h"

namespace fennel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct KitDb : testing::Test {
  // Both folders must exist before the game, which is given their roots, and must outlive it.
  ScratchMedia media{"Assets/Meadow"};
  ScratchFolder data;
  Playtest game{{.dataFolder = data.root(), .mediaFolder = media.root()}};
  kit::Db db{game.app()};
  const std::string file = "Assets/Meadow/data.db";
};

TEST_F(KitDb, KeepsOneRowAKeyWhateverQuotesItHolds) {
  // Pasted into a statement, these quotes would end the text early and the rest would run as SQL.
  const std::string key = "it's \"x\" OR '1'='1", value = "'); DROP TABLE puzzles; --";
  EXPECT_TRUE(db.insert(key, "first") && db.insert("other", "") && db.insert(key, value));
  EXPECT_EQ(kit::Db(game.app()).get_value(key), value);
  EXPECT_TRUE(db.has_key("other"));
  EXPECT_FALSE(db.has_key("' OR ''='"));
  // Three inserts under two keys leave two rows, so the later value replaced the first.
  EXPECT_EQ(Database(data.path(file)).run("SELECT count(*) FROM puzzles"), "2");

  // get() finds nothing until open() has been called, while get_value() above needs no such call.
  EXPECT_EQ(db.get(key), std::nullopt);
  ASSERT_TRUE(db.open());
  EXPECT_EQ(db.get(key), value);
}

TEST_F(KitDb, StartsAsACopyOfTheThemesOwnWhichIsNeverWritten) {
  Database original(media.path(file));
  original.run("CREATE TABLE puzzles (id, value)");
  original.run("INSERT INTO puzzles VALUES ('hen', 'shipped')");

  EXPECT_EQ(db.get_value("hen"), "shipped");
  db.insert("hen", "changed");
  EXPECT_EQ(db.get_value("hen"), "changed");
  EXPECT_EQ(original.run("SELECT value FROM puzzles"), "shipped");
}

TEST_F(KitDb, ReportsWhatFailsAndLosesNothing) {
  ASSERT_TRUE(db.create() && db.insert("hen", "kept"));
  {
    Database otherWriter(data.path(file));
    // Takes the write lock at once, so the insert below fails. The lock goes with otherWriter at
    // the end of the block.
    otherWriter.run("BEGIN IMMEDIATE");
    EXPECT_FALSE(db.insert("hen", "lost"));
    EXPECT_THAT(game.console.back(), HasSubstr(file));
  }
  EXPECT_EQ(db.get_value("hen"), "kept");

  // This is no SQLite header, and the failed insert must leave the file just as it is.
  const std::string letter(200, 'x');
  replaceFile(data.path(file), letter);
  EXPECT_FALSE(db.insert("hen", "lost"));
  EXPECT_THAT(game.console.back(), HasSubstr(file + ": file is not a database"));
  EXPECT_EQ(data.read(file), letter);

  game.app().module<Theme>().current_teheme = "..";
  EXPECT_FALSE(db.create());
  // With ".." for the theme the path would be Assets/../data.db, which is data.db in the root
  // itself.
  EXPECT_FALSE(data.holds("data.db"));
}

TEST(KitDownloadManager, MakesItsFoldersAndDeletesOnlyItsOwnArchive) {
  Playtest game;
  kit::DownloadManager& manager = *game.app().stage().add<kit::DownloadManager>(game.app());
  const Folder& temporary = manager.temporary;
  manager.download();
  manager.download_language();
  manager.on_download_finished();
  manager.on_unzip_finished({});
  EXPECT_TRUE(exists(temporary.root()));

  manager.first_file = "egg.mp3";
  EXPECT_FALSE(manager.check_for_root("de"));
  replaceFile(temporary.path("speech/de/egg.mp3"), "Ei");
  EXPECT_TRUE(manager.check_for_root("de"));
  // This path leads to the same existing file, yet the name is refused and target keeps the last
  // accepted folder.
  EXPECT_FALSE(manager.check_for_root("../speech/de"));
  EXPECT_EQ(manager.target, "/speech/de/");

  replaceFile(temporary.path("de.zip"), "pack");
  // Another roundabout path to an existing file: it is refused and de.zip stays, as it does after
  // an unpacking error.
  manager.archive = "speech/../de.zip";
  manager.on_unzip_finished({});
  manager.archive = "de.zip";
  manager.on_unzip_finished({.isError = true});
  EXPECT_THAT(game.console, testing::AllOf(Contains(HasSubstr("archive name")), Contains("Error!")));
  EXPECT_TRUE(temporary.holds("de.zip"));

  manager.on_unzip_finished({});
  EXPECT_FALSE(temporary.holds("de.zip"));
  EXPECT_EQ(manager.archive + manager.target, "");
  EXPECT_EQ(game.console.back(), "un unpack finished");
}

TEST(KitBackbutton, SwallowsEveryKeyWhileItRestsOrIsLocked) {
  Playtest game;
  kit::Backbutton stack(game.engine());
  stack.initlistener();
  std::vector<int> ran;
  for (const int handler : {1, 2, 3}) stack.push(stack, [&ran, handler] { ran.push_back(handler); });
  const auto swallowsOtherKeys = [&] { return game.engine().input.key({.name = Key::Name::other}); };

  game.back();
  EXPECT_TRUE(swallowsOtherKeys());
  for (int press = 0; press < 2; ++press) {
    game.wait(300ms);
    game.back();
  }
  // The last handler pushed runs first. Three presses within 600 ms run just two, as one of them
  // falls in a rest.
  EXPECT_THAT(ran, ElementsAre(3, 2));

  stack.lock();
  // Outlasts the rest, so that what swallows the next press is the lock.
  game.wait(1s);
  game.back();
  EXPECT_TRUE(swallowsOtherKeys());
  stack.unlock();
  EXPECT_FALSE(swallowsOtherKeys());
  stack.removelistener();
  game.back();
  EXPECT_THAT(ran, ElementsAre(3, 2));
}

struct KitSounds : testing::Test {
  KitSounds() {
    sounds.construct();
    sounds.prepare_effect({{"swipe", click}});
    sounds.enable_sounds();
    game.app().stage().listen(sounds.onSoundComplete, [this] { ++completions; });
    game.events.clear();
  }

  const std::string click = "Assets/Sounds/click.mp3";
  Playtest game;
  Audio& audio = game.engine().audio;
  kit::SoundControl sounds{game.engine(), game.app().sound};
  const Time lengthAndABreath = *audio.length(audio.loadSound(click)) + 200ms;
  int completions = 0;
};

TEST_F(KitSounds, TheSwitchSilencesEverythingButTheMusic) {
  sounds.disable_sounds();
  EXPECT_FALSE(sounds.play_effect("swipe") || sounds.play_loop("swipe"));
  sounds.play_effect_single("swipe");
  sounds.play_effectseq("swipe", "swipe");
  sounds.play_music(homeMusic);
  game.wait(6s);
  EXPECT_EQ(game.heard(click), 0);
  EXPECT_EQ(audio.status(1).volume, 1);

  sounds.enable_sounds();
  EXPECT_EQ(sounds.play_effect("swipe"), 8);
  EXPECT_EQ(audio.status(8).volume, 0.9);
  EXPECT_EQ(sounds.play_loop("swipe")->channel, 3);
  game.wait(2s);
  EXPECT_EQ(completions, 0);
}

TEST_F(KitSounds, ASingleEffectIsNotStartedAgainUntilItIsComplete) {
  sounds.play_effect_single("swipe");
  // Stops 40 ms short of the completion, and the next wait ends 20 ms after it.
  game.wait(lengthAndABreath - 40ms);
  sounds.play_effect_single("swipe");
  EXPECT_EQ(game.heard(click), 1);
  game.wait(60ms);
  sounds.play_effect_single("swipe");
  EXPECT_EQ(game.heard(click), 2);
  EXPECT_EQ(completions, 1);

  game.app().utils.cancelAllTimers();
  game.wait(lengthAndABreath);
  sounds.play_effect_single("swipe");
  EXPECT_EQ(game.heard(click), 3) << "a cancelled timer must not silence the key for good";
}

TEST_F(KitSounds, ASequenceSkipsChannelsAndWrapsToTheFourth) {
  const Time start = game.now();
  while (sounds.play_effect("unprepared") < 30) continue;
  sounds.play_effectseq("swipe", "swipe");
  game.wait(2s);
  sounds.play_effectseq("unprepared", "swipe");
  game.wait(2s);
  // The first sequence clicks at 0 and again after the click's length plus 200 ms. The second
  // starts at 2000 with a sound that was never prepared, and its click follows 500 ms later.
  EXPECT_THAT(game.timesHeard(click, start), ElementsAre(0, std::round(lengthAndABreath.count()), 2500));
  using testing::Field;
  constexpr auto channel = &event::Sound::channel;
  // Channel 30 has just been taken: the sequence goes on to 32 and then wraps round to 5.
  EXPECT_THAT(game.logged<event::Sound>(), ElementsAre(Field(channel, 32), Field(channel, 5), Field(channel, 9)));
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace fennel
