#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// None of these may hold up the first frame or fill the memory: each is set aside as a damaged file is.
TEST_F(Stored, WhatIsNoRegularFileOfASaneSizeIsKeptAside) {
  const std::vector<std::function<void()>> makers = {
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", file); },
      [&] { std::filesystem::create_symlink("/dev/urandom", file); },
      [&] { replaceFile(file, "{\"RunCount\": 4, \"pad\": \"" + std::string(2 << 20, ' ') + "\"}"); },
  };
  int kept = 0;
  for (const auto& make : makers) {
    make();
    EXPECT_FALSE(Preferences(data, journal).count("RunCount"));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::symlink_status(file + ".unreadable-" + std::to_string(++kept))));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_THAT(std::exchange(console, {}), ElementsAre(HasSubstr("cannot read " + file)));
  }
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
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      const rlimit limit{bytesAllowed, bytesAllowed};
      setrlimit(RLIMIT_FSIZE, &limit);
      Preferences(data, journal).save("story", after);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool hadRoom = bytesAllowed == 5000;
    EXPECT_EQ(WIFSIGNALED(status), !hadRoom);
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
