/*
 * Starts the built programs through the shell and checks their exit codes, output and files. Each
 * run works in the test's scratch folder, takes its input from a file there and leaves its output
 * in two others, which are read back into out and err. The driver tests feed it a script of
 * commands and parse one JSON answer per line.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/playtest.h"

namespace fennel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// Runs the built programs as a user would, from a folder of no importance and without a display.
struct Programs : testing::Test {
  // The command runs inside the scratch folder, so relative names in it, such as that of a
  // screenshot, land there. Output of an earlier run is overwritten, so anything needed later must
  // be copied first.
  int run(const std::string& command, const std::string& input = "", const fs::path& from = buildFolder()) {
    replaceFile(scratch.path("in"), input);
    const std::string line = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$PWD\" '{}'/{} <in >out "
        "2>err",
        scratch.root(), from.string(), command);
    const int status = std::system(line.c_str());
    out = scratch.read("out").value();
    err = scratch.read("err").value();
    // A shell that did not exit normally gives -1, which no expected code matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<json> answers() const {
    std::vector<json> all;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) all.push_back(json::parse(line));
    return all;
  }

  // The link leads to the running test itself, so the programs have to be built into the same
  // folder as the tests.
  static fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

  ScratchFolder scratch;
  std::string out, err;
};

// The last case has a valid command line and gets as far as looking for a display, which run has
// taken away.
TEST_F(Programs, ABadCommandLineOrNoDisplayGivesOneLineAndAFailure) {
  const std::pair<const char*, const char*> cases[] = {
      {"fennelcups --colour", "--colour"},       {"fennelcups --size big", "--size big"},
      {"fennelcups --size 0x0", "--size 0x0"},   {"fennelcups-driver --size 720x1280x3", "720x1280x3"},
      {"fennelcups --scene attic", "attic"},     {"fennelcups-driver --scene attic", "attic"},
      {"fennelcups-driver --seed -x", "--seed"}, {"fennelcups --data-dir d", "no display"}};
  for (const auto& [command, complaint] : cases) {
    EXPECT_EQ(run(command), 1) << command;
    EXPECT_THAT(err, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
  }
  EXPECT_EQ(run("fennelcups --help"), 0);
  EXPECT_THAT(out, HasSubstr("--fullscreen"));
  EXPECT_EQ(run("fennelcups --version"), 0);
  EXPECT_EQ(out, "fennelcups 5.0.0\n");
}

// The program is copied alone into bin, and the folder it names is the media folder beside bin.
TEST_F(Programs, WithoutItsMediaTheGameSaysWhereItLooked) {
  fs::create_directory(scratch.path("bin"));
  fs::copy(buildFolder() / "fennelcups", scratch.path("bin"));
  EXPECT_EQ(run("fennelcups", "", scratch.path("bin")), 1);
  EXPECT_THAT(err, HasSubstr("no media folder at " + scratch.path("media")));
}

TEST_F(Programs, TheDriverAnswersEveryLineTheSameWayEachTimeUntilTheGameQuits) {
  const std::string script =
      "info\ntap 30 600\nwait 1500\ntree\nstats\nshot a shot.png\ngoto mainMenu {}\nback\ninfo\n";
  ASSERT_EQ(run("fennelcups-driver --size 768x1024 --seed 5", script), 0) << err;
  const std::vector<json> first = answers();
  // Nine commands, eight answers: back on the main menu quits, so the last info is never answered.
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[0]["content"], json({473, 614.4}));
  EXPECT_EQ(first[1]["events"],
            json::parse(R"([{"time":16.667,"type":"sound","file":"Assets/Sounds/click.mp3","channel":8}])"));
  // The wait adds 1500 ms to the 33.333 ms that had passed by the end of the tap, two frames of
  // 16.667 ms.
  EXPECT_EQ(first[2]["time"], 1533.333);
  EXPECT_EQ(
      first[3]["nodes"][0],
      json::parse(R"({"kind":"image","bounds":[0,0,473,630.667],"alpha":1,"file":"Assets/Images/UI/home-bg.jpg"})"));
  EXPECT_EQ(first[3]["nodes"].back()["text"], "9");
  EXPECT_EQ(first[4]["stats"]["tweens"], 1);
  EXPECT_EQ(Bitmap::measure(scratch.path("a shot.png")), Vec2(768, 1024));
  EXPECT_EQ(first[7]["events"][0]["type"], "quit");

  // The same seed and script must repeat every answer, times included.
  run("fennelcups-driver --size 768x1024 --seed 5", script);
  EXPECT_EQ(answers(), first);
}

TEST_F(Programs, ABadDriverCommandIsAnErrorThatChangesNothing) {
  const std::string bad =
      "\ndance\nwait\nwait -5\nwait nan\nwait 5 6\ntap 1\ntap a b\nup 1 1\nback 2\ngoto attic\n"
      "goto mainMenu [\nshot\nshot no/such/folder.png\n\xff\n";
  ASSERT_EQ(run("fennelcups-driver", "info\n" + bad), 0) << err;
  const std::vector<json> all = answers();
  // The leading info gets an answer too, so the 15 bad lines make 16 in all, the empty line among
  // them.
  ASSERT_EQ(std::ssize(all), 1 + std::ranges::count(bad, '\n'));
  // Skips the answer to info. A time of 0 in the others shows that no bad command moved the clock.
  for (const json& answer : std::span(all).subspan(1)) {
    EXPECT_TRUE(answer.contains("error") && answer["time"] == 0 && answer["events"].empty()) << answer;
  }
}

}  // namespace
}  // namespace fennel
