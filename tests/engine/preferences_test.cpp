#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "child_process.h"
#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The keys that the game keeps, as it knows them.
constexpr Preferences::Known gameKeys[] = {{"RunCount", Preferences::Kind::number},
                                           {"played_objects", Preferences::Kind::flags}};
// A stored file with toys found and an entry that is no flag among them, which is kept aside.
constexpr std::string_view withOddEntry =
    R"({"RunCount": 4, "played_objects": {"1.png": true, "2.png": true, "3.png": 1}})";
const Preferences::Flags toysFound{"1.png", "2.png"};

// The files kept aside beside the stored file, and what an earlier run left as their drafts.
std::vector<std::string> keptAside(const std::string& stored) {
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(stored).parent_path())) {
    if (entry.path().string().starts_with(stored + ".unreadable")) kept.push_back(entry.path().string());
  }
  return kept;
}

struct Stored : testing::Test {
  ScratchFolder data;
  std::vector<std::string> console;
  Journal journal{{.console = [this](std::string_view line) { console.emplace_back(line); }}};
  std::string file = data.path(Preferences::fileName);
};

TEST_F(Stored, ValuesComeBackAndThoseOfAnotherTypeCountAsMissing) {
  replaceFile(file, R"({"list": [1], "huge": 1e300, "toys": {"a": true, "b": false}})");
  Preferences(data, journal).save("name", "a \"quoted\" text");

  const Preferences again(data, journal);
  EXPECT_EQ(again.text("name"), "a \"quoted\" text");
  EXPECT_EQ(again.flags("toys"), Preferences::Flags{"a"});
  EXPECT_EQ(again.count("huge"), 1'000'000'000);
  EXPECT_FALSE(again.number("name") || again.flags("list") || again.text("toys") || again.text("never"));
  EXPECT_THAT(readFile(file).value(), HasSubstr("\"list\""));
}

TEST_F(Stored, AFileThatCannotBeReadIsKeptAside) {
  const std::string endless = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  int kept = 0;
  for (const std::string& content : {std::string("{\"RunCount\": 4, \"sou"), std::string("\xff\0junk", 6),
                                     std::string("[]"), std::string(), endless}) {
    replaceFile(file, content);
    EXPECT_TRUE(Preferences(data, journal).save("RunCount", 1.0));
    EXPECT_EQ(readFile(file + ".unreadable-" + std::to_string(++kept)), content);
    EXPECT_EQ(Preferences(data, journal).count("RunCount"), 1);
    EXPECT_THAT(std::exchange(console, {}), ElementsAre(HasSubstr("cannot read " + file)));
  }
}

// None of these may hold up the first frame or fill the memory: each is set aside as a damaged file is. What is no
// regular file is moved out of the way; a file too large to read stays where it is until a save replaces it.
TEST_F(Stored, WhatIsNoRegularFileOfASaneSizeIsKeptAside) {
  namespace fs = std::filesystem;
  const std::string large = "{\"RunCount\": 4, \"pad\": \"" + std::string(2 << 20, ' ') + "\"}";
  const std::vector<std::function<void()>> makers = {
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_symlink("/dev/zero", file); },
      [&] { fs::create_symlink("/dev/urandom", file); },
      [&] { fs::create_symlink(data.path("nowhere"), file); },
      [&] { fs::create_directory(file); },
      [&] { replaceFile(file, large); },
  };
  int kept = 0;
  for (const auto& make : makers) {
    make();
    const bool regular = fs::is_regular_file(fs::symlink_status(file));
    EXPECT_FALSE(Preferences(data, journal).count("RunCount"));
    const std::string aside = file + ".unreadable-" + std::to_string(++kept);
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    EXPECT_EQ(fs::exists(fs::symlink_status(file)), regular);
    if (regular) {
      EXPECT_EQ(readFile(aside), large);
      EXPECT_TRUE(Preferences(data, journal).save("RunCount", 1.0));
      EXPECT_EQ(readFile(aside), large);
      fs::remove(file);
    }
    EXPECT_THAT(std::exchange(console, {}), testing::Contains(HasSubstr("cannot read " + file)));
  }
}

// Whatever lies where the game drafts its save, the game starts, writes nothing through it and leaves the stored file
// whole when it cannot save.
TEST_F(Stored, WhatLiesWhereTheSaveIsDraftedIsReplacedAndNeverWrittenThrough) {
  namespace fs = std::filesystem;
  const std::string good = R"({"RunCount": 4, "played_objects": {"egg-1.png": true}, "sound": "off"})";
  const std::string draft = file + ".new", parents = data.path("parent/notes.txt"),
                    parentsWords = "a parent's own words";
  int reader = -1;
  const struct {
    const char* what;
    std::function<void()> make;
    bool lands;
  } cases[] = {
      // The pipe has a reader, so that a save that opens it goes on to fail rather than wait for ever.
      {"a pipe",
       [&] {
         ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0);
         reader = ::open(draft.c_str(), O_RDONLY | O_NONBLOCK);
       },
       true},
      {"a link to a parent's file", [&] { fs::create_symlink(parents, draft); }, true},
      {"an empty folder", [&] { fs::create_directory(draft); }, true},
      {"a draft left by a run that stopped", [&] { replaceFile(draft, std::string(5000, '{')); }, true},
      {"a folder that holds something", [&] { replaceFile(draft + "/inside", "kept"); }, false},
  };
  for (const auto& [what, make, lands] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(data.path("parent"));
    replaceFile(parents, parentsWords);
    replaceFile(file, good);
    make();
    {
      Playtest game({.dataFolder = data.root()});
      EXPECT_TRUE(game.waitForScene("mainMenu"));
      EXPECT_THAT(game.console, testing::Contains("---> 5"));
      // The music button saves at every press, but a failure for the same reason is told once.
      for (const char* button : {"btn-music-off.png", "btn-music.png"}) {
        game.tapOn(button);
        game.wait(500ms);
      }
      std::vector<std::string> failures;
      std::ranges::copy_if(game.console, std::back_inserter(failures),
                           [](const std::string& line) { return line.find("is not saved") != std::string::npos; });
      if (lands) {
        EXPECT_THAT(failures, testing::IsEmpty());
      } else {
        EXPECT_THAT(failures, ElementsAre(HasSubstr("cannot remove " + draft + ": ")));
      }
    }
    EXPECT_EQ(readFile(parents), parentsWords);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    if (lands) {
      const Preferences stored(data, journal);
      EXPECT_EQ(stored.count("RunCount"), 5);
      EXPECT_EQ(stored.flags("played_objects"), Preferences::Flags{"egg-1.png"});
      EXPECT_EQ(stored.text("sound"), "off");
      EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    } else {
      EXPECT_EQ(readFile(file), good);
    }
    if (reader >= 0) ::close(std::exchange(reader, -1));
    fs::remove_all(draft);
  }
}

// A value of another type under a key that the game keeps is as good as lost at the next save, so the file is kept
// aside first and the game goes on with the rest of it.
TEST_F(Stored, AFileWithAKnownKeyOfAnotherTypeIsKeptAsideAndTheRestKept) {
  const struct {
    std::string stored;
    bool keptAside;
    int runCount;
    Preferences::Flags toys;
    const char* sound;
  } cases[] = {
      {R"({"played_objects": ["egg-1.png"], "RunCount": 4})", true, 5, {}, "on"},
      {R"({"played_objects": {"egg-1.png": 1}, "sound": "off"})", true, 11, {}, "off"},
      // Every toy marked found stays found, beside entries that are no flag, and counts for the run count.
      {R"({"played_objects": {"1.png": true, "2.png": true, "3.png": 1, "4.png": null, "5.png": "yes"}})",
       true,
       11,
       {"1.png", "2.png"},
       "on"},
      {R"({"played_objects": {"1.png": true, "2.png": {"a": 1}, "3.png": false}, "RunCount": 3, "sound": "off"})",
       true,
       4,
       {"1.png"},
       "off"},
      {R"({"sound": true, "RunCount": 6, "played_objects": {"egg-1.png": true}})", true, 7, {"egg-1.png"}, "on"},
      {R"({"RunCount": "6", "played_objects": {"egg-1.png": true}, "language": 3})", true, 11, {"egg-1.png"}, "on"},
      {R"({"more_apps_count": [], "free_spin": 316, "language_name": null, "RunCount": 2})", true, 3, {}, "on"},
      {R"({"played_objects": {"egg-1.png": true, "egg-2.png": false}, "sound": "loud", "other": []})",
       false,
       11,
       {"egg-1.png"},
       "on"},
  };
  for (const auto& [stored, keptAside, runCount, toys, sound] : cases) {
    SCOPED_TRACE(stored);
    const ScratchFolder folder;
    const std::string path = folder.path(Preferences::fileName), aside = path + ".unreadable-1";
    replaceFile(path, stored);
    for (const bool again : {false, true}) {
      Playtest game({.dataFolder = folder.root()});
      EXPECT_THAT(game.console, testing::Contains("---> " + std::to_string(runCount + again)));
      EXPECT_EQ(game.app().played_objects, toys);
      EXPECT_EQ(game.app().preference.text("sound"), sound);
      const auto lines = std::ranges::count_if(game.console, [&](const std::string& line) {
        return line.starts_with("cannot read " + path) && line.ends_with("it is kept as " + aside);
      });
      EXPECT_EQ(lines, keptAside && !again);
    }
    EXPECT_EQ(readFile(aside), keptAside ? std::optional(stored) : std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-2"));
  }
}

// A file kept aside for what is wrong with it stays where it is until a whole save replaces it, so that the toys in it
// outlive whatever keeps that save from landing. So does a link to such a file elsewhere, which a tool that keeps a
// player's files may make: it is read as that file, and the file it leads to is never changed. What is kept aside is
// a regular file, made once however many runs the file survives, and stays as it was.
TEST_F(Stored, AFileKeptAsideKeepsItsToysUntilASaveReplacesIt) {
  namespace fs = std::filesystem;
  const std::string odd(withOddEntry);
  // A mebibyte to the byte, which the game reads back, though its numbers written out again would take twice as much.
  std::string large = odd.substr(0, odd.size() - 1) + R"(, "notes": [1e5)";
  const std::size_t room = (1u << 20) - large.size() - 2;
  for (std::size_t i = 0; i < room / 4; ++i) large += ",1e5";
  large += std::string(room % 4, ' ') + "]}";
  ASSERT_EQ(large.size(), 1u << 20);

  using Stop = std::function<void(const Folder&)>;
  const struct {
    const char* what;
    const std::string& stored;
    Stop stop;
  } cases[] = {
      {"a game that stops before it saves", odd, [&](const Folder& folder) { Preferences(folder, journal, gameKeys); }},
      {"a save that fails", odd,
       [&](const Folder& folder) {
         const std::string draft = folder.path(Preferences::fileName) + ".new";
         replaceFile(draft + "/inside", "kept");
         Playtest game({.dataFolder = folder.root()});
         EXPECT_THAT(game.console, testing::Contains(HasSubstr("is not saved: cannot remove")));
         fs::remove_all(draft);
       }},
      {"a full disk", odd,
       [&](const Folder& folder) {
         EXPECT_EQ(inChild(writingAtMost(0, false),
                           [&](Journal& journal) {
                             Preferences preferences(folder, journal, gameKeys);
                             return !preferences.save("RunCount", 5.0);
                           })
                       .exit,
                   0);
       }},
      {"a kill while it saves", odd,
       [&](const Folder& folder) {
         EXPECT_EQ(
             inChild(writingAtMost(20, true),
                     [&](Journal& journal) { return Preferences(folder, journal, gameKeys).save("RunCount", 5.0); })
                 .exit,
             -1);
       }},
      {"a save too large", large,
       [&](const Folder& folder) {
         Preferences preferences(folder, journal, gameKeys);
         EXPECT_FALSE(preferences.save("RunCount", 5.0));
       }},
  };
  for (const auto& [what, stored, stop] : cases) {
    for (const bool linked : {false, true}) {
      SCOPED_TRACE(std::string(what) + (linked ? ", through a link" : ""));
      const ScratchFolder folder, elsewhere;
      const std::string path = folder.path(Preferences::fileName), aside = path + ".unreadable-1",
                        original = elsewhere.path("kept-for-the-player.json");
      if (linked) {
        replaceFile(original, stored);
        fs::create_symlink(original, path);
      } else {
        replaceFile(path, stored);
      }
      for (int run = 0; run < 3; ++run) stop(folder);
      EXPECT_EQ(readFile(path), stored);
      EXPECT_EQ(fs::is_symlink(fs::symlink_status(path)), linked);
      {
        Playtest game({.dataFolder = folder.root()});
        EXPECT_THAT(game.console, testing::Contains("---> 5"));
        EXPECT_EQ(game.app().played_objects, toysFound);
        EXPECT_THAT(game.console, testing::Contains(EndsWith("it is kept as " + aside)));
      }
      EXPECT_EQ(Preferences(folder, journal, gameKeys).flags("played_objects"), toysFound);
      EXPECT_THAT(keptAside(path), ElementsAre(aside));
      EXPECT_EQ(readFile(aside), stored);
      EXPECT_EQ(fs::symlink_status(aside).type(), fs::file_type::regular);
      if (linked) {
        EXPECT_EQ(readFile(original), stored);
      }
      EXPECT_THAT(console, testing::Each(testing::AnyOf(HasSubstr("is not saved"), EndsWith(aside))));
      console.clear();
    }
  }
}

// A file that its owner cannot open is known by its identity, not by its bytes, so that it is kept aside once however
// many runs it survives.
TEST_F(Stored, AFileThatItsOwnerCannotOpenIsKeptAsideOnce) {
  const std::string stored(withOddEntry), aside = file + ".unreadable-1";
  replaceFile(file, stored);
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(data.root().c_str(), nobody, nobody) | ::chown(file.c_str(), nobody, nobody), 0);
  }
  for (int run = 0; run < 3; ++run) {
    const ChildRun ran = inChild(asSomeoneElse, [&](Journal& journal) {
      Preferences preferences(data, journal, gameKeys);
      return !preferences.count("RunCount") && !preferences.save("RunCount", 1.0);
    });
    EXPECT_EQ(ran.exit, 0);
    EXPECT_THAT(ran.console, ElementsAre("cannot read " + file + ": it is kept as " + aside,
                                         HasSubstr("cannot write " + file + ": Permission denied")));
  }
  EXPECT_THAT(keptAside(file), ElementsAre(aside));
  EXPECT_TRUE(sameFile(file, aside));
  EXPECT_EQ(readFile(file), stored);
}

// Where the folder takes no second name for a file, as a memory card's, a copy of it is kept aside instead: once, and
// open to no more people than the file is.
TEST_F(Stored, WhereTheFolderTakesNoSecondNameACopyIsKeptAside) {
  const std::string stored(withOddEntry), aside = file + ".unreadable-1";
  replaceFile(file, stored);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  const auto start = [&](bool saves) {
    return inChild(withoutSecondNames, [&](Journal& journal) {
      Preferences preferences(data, journal, gameKeys);
      return preferences.flags("played_objects") == toysFound && (!saves || preferences.save("RunCount", 5.0));
    });
  };
  for (int run = 0; run < 3; ++run) {
    const ChildRun ran = start(false);
    ASSERT_NE(ran.exit, unbounded) << "no filter on the calls that make links";
    EXPECT_EQ(ran.exit, 0);
    EXPECT_THAT(ran.console, ElementsAre(EndsWith("it is kept as " + aside)));
    EXPECT_EQ(readFile(file), stored);
  }
  EXPECT_EQ(start(true).exit, 0);
  const Preferences saved(data, journal, gameKeys);
  EXPECT_EQ(saved.count("RunCount"), 5);
  EXPECT_EQ(saved.flags("played_objects"), toysFound);

  EXPECT_THAT(keptAside(file), ElementsAre(aside));
  EXPECT_EQ(readFile(aside), stored);
  struct stat copy {};
  ASSERT_EQ(::lstat(aside.c_str(), &copy), 0);
  EXPECT_TRUE(S_ISREG(copy.st_mode));
  EXPECT_EQ(copy.st_nlink, 1u) << "a copy, not a second name";
  EXPECT_EQ(copy.st_mode & 0777, 0600u);
}

// On a disk mounted read-only nothing can be kept aside or saved. The lines say what cannot be done there, and name
// no file that is not there; the toys are still read.
TEST_F(Stored, OnADiskMountedReadOnlyTheLinesSayWhatCannotBeDone) {
  const std::string odd(withOddEntry);
  const struct {
    const char* what;
    std::string stored;
    std::string line;
  } cases[] = {
      {"a file kept aside", odd,
       "cannot read " + file +
           ", which has entries of played_objects of another type, or keep a copy of it, so "
           "nothing is saved: cannot write " +
           file + ".unreadable-1: Read-only file system"},
      {"no file yet", "", "RunCount is not saved: cannot write " + file + ": Read-only file system"},
  };
  for (const auto& [what, stored, line] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(file);
    if (!stored.empty()) replaceFile(file, stored);
    const ChildRun ran = inChild(readOnly(data.root()), [&](Journal& journal) {
      Preferences preferences(data, journal, gameKeys);
      return preferences.flags("played_objects").value_or(toysFound) == toysFound && !preferences.save("RunCount", 5.0);
    });
    if (ran.exit == unbounded) GTEST_SKIP() << "no folder can be mounted read-only here";
    EXPECT_EQ(ran.exit, 0);
    EXPECT_THAT(ran.console, ElementsAre(line));
    EXPECT_THAT(keptAside(file), testing::IsEmpty());
  }
}

// Where the folder takes no second name for a file, a copy of it is kept aside: byte for byte, and whole or not at all.
TEST_F(Stored, ACopyIsTheSameByteForByteAndWholeOrNotThere) {
  namespace fs = std::filesystem;
  std::string content(200'000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
  replaceFile(file, content);
  const std::string copy = file + ".copy", linked = file + ".link", other = file + ".other";
  for (const rlim_t bytesAllowed : {0, 70'000}) {
    EXPECT_EQ(inChild(writingAtMost(bytesAllowed, true), [&](Journal&) { return copyFile(file, copy), true; }).exit,
              -1);
    EXPECT_FALSE(fs::exists(copy));
  }
  copyFile(file, copy);
  EXPECT_EQ(readFile(copy), content);
  fs::create_hard_link(file, linked);
  replaceFile(other, content.substr(0, content.size() - 1) + "x");
  EXPECT_TRUE(sameContent(file, copy) && sameContent(file, linked));
  EXPECT_FALSE(sameContent(file, other));
  EXPECT_TRUE(sameFile(file, linked) && !sameFile(file, copy));

  // A link is copied as the file it leads to, but is never a copy or a second name itself.
  const std::string symlink = file + ".symlink", copied = file + ".copy-2";
  fs::create_symlink(file, symlink);
  EXPECT_FALSE(sameContent(file, symlink) || sameFile(file, symlink));
  copyFile(symlink, copied);
  EXPECT_EQ(fs::symlink_status(copied).type(), fs::file_type::regular);
  EXPECT_TRUE(sameContent(symlink, copied) && sameFile(symlink, linked));
  EXPECT_THROW(copyFile(data.path("nowhere"), file + ".copy-3"), Error);
}

// The game reads back no more than a mebibyte, so a save may not write more: it is written compactly where indenting
// would take it past that, and where even that would, the last good file stays.
TEST_F(Stored, ASaveNeverWritesAFileThatTheGameCannotReadBack) {
  std::string padding = "[0";
  for (int i = 1; i < 250'000; ++i) padding += ",0";
  const std::string compact = R"({"RunCount":4,"played_objects":{"1.png":true,"2.png":true},"notes":)" + padding + "]}";
  replaceFile(file, compact);
  for (const int runCount : {5, 6}) {
    Playtest game({.dataFolder = data.root()});
    EXPECT_THAT(game.console, testing::Contains("---> " + std::to_string(runCount)));
    EXPECT_EQ(game.app().played_objects, (Preferences::Flags{"1.png", "2.png"}));
    EXPECT_THAT(game.console, testing::Each(testing::Not(HasSubstr("kept as"))));
  }
  EXPECT_LE(readFile(file).value().size(), 1u << 20);

  const std::string lastGood = readFile(file).value();
  Preferences preferences(data, journal);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(preferences.save("story", std::string(1 << 20, 'o')));
  EXPECT_THAT(console, ElementsAre(HasSubstr("story is not saved: " + file + " would grow past")));
  EXPECT_EQ(readFile(file), lastGood);
  EXPECT_EQ(preferences.text("story"), std::string(1 << 20, 'o'));
}

TEST_F(Stored, AFailedSaveIsReportedKeepsItsValueAndIsMadeUpForByTheNext) {
  const Folder blocked(data.path("in-the-way"));
  replaceFile(blocked.root(), "a file where the folder should be");
  Preferences preferences(blocked, journal);
  EXPECT_FALSE(preferences.save("sound", "off"));
  EXPECT_THAT(console, ElementsAre(HasSubstr("sound is not saved: cannot make " + blocked.root())));
  EXPECT_EQ(preferences.text("sound"), "off");

  std::filesystem::remove(blocked.root());
  EXPECT_TRUE(preferences.save("RunCount", 2.0));
  EXPECT_EQ(Preferences(blocked, journal).text("sound"), "off");
}

TEST_F(Stored, AFolderThatCannotBeMadeForWantOfPermissionSaysSo) {
  const std::string locked = data.path("locked");
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0555);
  ::chmod(data.root().c_str(), 0755);
  const ChildRun ran = inChild(asSomeoneElse, [&](Journal& journal) {
    return !Preferences(Folder(locked + "/fennelcups"), journal).save("sound", "on");
  });
  EXPECT_EQ(ran.exit, 0);
  EXPECT_THAT(ran.console, ElementsAre(HasSubstr("Permission denied")));
}

// The kernel kills a process that writes past its file size limit, which stops a save after any chosen byte.
TEST_F(Stored, AProcessKilledWhileSavingLeavesTheOldOrTheNewWhole) {
  const std::string before(300, 'o'), after(600, 'n');
  for (const rlim_t bytesAllowed : {0, 1, 100, 400, 610, 5000}) {
    Preferences(data, journal).save("story", before);
    const int exit = inChild(writingAtMost(bytesAllowed, true), [&](Journal& journal) {
                       return Preferences(data, journal).save("story", after);
                     }).exit;
    const bool hadRoom = bytesAllowed == 5000;
    EXPECT_EQ(exit, hadRoom ? 0 : -1);
    EXPECT_EQ(Preferences(data, journal).text("story"), hadRoom ? after : before);
  }
  EXPECT_THAT(console, testing::IsEmpty());
}

TEST(Device, MailIsHandedOverAsOneEncodedLink) {
  Scheduler scheduler;
  Journal journal({.console = [](std::string_view) {}});
  std::string handed;
  Device device({.opener = [&](const std::string& url) { return handed = url, false; }}, scheduler, journal);
  EXPECT_FALSE(device.showMailPopup("a@example.org", "Hi! &cc=b"));
  EXPECT_EQ(handed, "mailto:a@example.org?subject=Hi%21%20%26cc%3Db&body=");
  EXPECT_FALSE(openOnDesktop("--help"));
}

}  // namespace
}  // namespace fennel
