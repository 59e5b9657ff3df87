#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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

// Runs `run` in a child process whose files may grow by `bytes` at most. A write past that fails, or, where
// `killed`, kills the child. Answers the child's exit code, or -1 if it was killed.
int inChildAllowedToWrite(rlim_t bytes, bool killed, const std::function<bool()>& run) {
  const pid_t child = fork();
  if (child == 0) {
    if (killed) {
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    } else {
      std::signal(SIGXFSZ, SIG_IGN);
    }
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(run() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
}

// A file kept aside for what is wrong with it stays where it is until a whole save replaces it, so that the toys in it
// outlive whatever keeps that save from landing. The copy aside is made once, however many runs the file survives, and
// stays as it was.
TEST_F(Stored, AFileKeptAsideKeepsItsToysUntilASaveReplacesIt) {
  namespace fs = std::filesystem;
  static constexpr Preferences::Known known[] = {{"RunCount", Preferences::Kind::number},
                                                 {"played_objects", Preferences::Kind::flags}};
  const std::string odd = R"({"RunCount": 4, "played_objects": {"1.png": true, "2.png": true, "3.png": 1}})";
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
      {"a game that stops before it saves", odd, [&](const Folder& folder) { Preferences(folder, journal, known); }},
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
         EXPECT_EQ(inChildAllowedToWrite(0, false,
                                         [&] {
                                           Preferences preferences(folder, journal, known);
                                           return !preferences.save("RunCount", 5.0);
                                         }),
                   0);
       }},
      {"a kill while it saves", odd,
       [&](const Folder& folder) {
         EXPECT_EQ(
             inChildAllowedToWrite(20, true, [&] { return Preferences(folder, journal, known).save("RunCount", 5.0); }),
             -1);
       }},
      {"a save too large", large,
       [&](const Folder& folder) {
         Preferences preferences(folder, journal, known);
         EXPECT_FALSE(preferences.save("RunCount", 5.0));
       }},
  };
  for (const auto& [what, stored, stop] : cases) {
    SCOPED_TRACE(what);
    const ScratchFolder folder;
    const std::string path = folder.path(Preferences::fileName), aside = path + ".unreadable-1";
    replaceFile(path, stored);
    for (int run = 0; run < 3; ++run) stop(folder);
    EXPECT_EQ(readFile(path), stored);
    {
      Playtest game({.dataFolder = folder.root()});
      EXPECT_THAT(game.console, testing::Contains("---> 5"));
      EXPECT_EQ(game.app().played_objects, (Preferences::Flags{"1.png", "2.png"}));
      EXPECT_THAT(game.console, testing::Contains(testing::EndsWith("it is kept as " + aside)));
    }
    EXPECT_EQ(Preferences(folder, journal, known).flags("played_objects"), (Preferences::Flags{"1.png", "2.png"}));
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.root())) {
      if (entry.path().string().starts_with(path + ".unreadable")) kept.push_back(entry.path().string());
    }
    EXPECT_THAT(kept, ElementsAre(aside));
    EXPECT_EQ(readFile(aside), stored);
    EXPECT_THAT(console, testing::Each(testing::AnyOf(HasSubstr("is not saved"), testing::EndsWith(aside))));
    console.clear();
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
    EXPECT_EQ(inChildAllowedToWrite(bytesAllowed, true, [&] { return copyFile(file, copy), true; }), -1);
    EXPECT_FALSE(fs::exists(copy));
  }
  copyFile(file, copy);
  EXPECT_EQ(readFile(copy), content);
  fs::create_hard_link(file, linked);
  replaceFile(other, content.substr(0, content.size() - 1) + "x");
  EXPECT_TRUE(sameContent(file, copy) && sameContent(file, linked));
  EXPECT_FALSE(sameContent(file, other));
  fs::create_symlink(file, file + ".symlink");
  EXPECT_FALSE(sameContent(file, file + ".symlink"));
  EXPECT_THROW(copyFile(file + ".symlink", file + ".copy-2"), Error);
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
  const pid_t child = fork();
  if (child == 0) {
    // The system's administrator may make any folder, so the save is tried as nobody.
    if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(2);
    Preferences preferences(Folder(locked + "/fennelcups"), journal);
    const bool saved = preferences.save("sound", "on");
    _exit(!saved && console.size() == 1 && console[0].find("Permission denied") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The kernel kills a process that writes past its file size limit, which stops a save after any chosen byte.
TEST_F(Stored, AProcessKilledWhileSavingLeavesTheOldOrTheNewWhole) {
  const std::string before(300, 'o'), after(600, 'n');
  for (const rlim_t bytesAllowed : {0, 1, 100, 400, 610, 5000}) {
    Preferences(data, journal).save("story", before);
    const int exit =
        inChildAllowedToWrite(bytesAllowed, true, [&] { return Preferences(data, journal).save("story", after); });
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
