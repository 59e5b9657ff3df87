/*
 * Turns the command line into a Launch and runs a program's body with it. The options are
 * registered with callbacks that fill the Launch while the parser runs, so the body sees finished,
 * checked values. A bad value throws Error inside its callback, and thus ends in the same handler
 * as a fault in the body.
 */
#include "app/launch.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/scene_table.h"

namespace fennel {
namespace {

constexpr int smallestSide = 64, largestSide = 8192;
constexpr std::int64_t seededDate = 1'741'348'800;  // Noon of 7 March 2025.

// Succeeds only if the number takes up the whole text and fits the type: "12" gives 12, while
// "12px", " 12", "+12" and an empty text give nothing.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A part that cannot be read counts as 0 and so fails the check below. As the height may not be
// less than the width, two limits bound both sides: "750x1334" and "64x64" pass, "1334x750" does
// not.
Vec2 sizeOf(std::string_view text) {
  const std::size_t by = text.find('x');
  const int width = wholeNumber<int>(text.substr(0, by)).value_or(0);
  // Without an "x", `by + 1` would wrap round to 0, and "700" would pass as 700x700.
  const int height = by == std::string_view::npos ? 0 : wholeNumber<int>(text.substr(by + 1)).value_or(0);
  if (width < smallestSide || height < width || height > largestSide) {
    throw Error(
        fmt::format("--size {} is not an upright WxH of {} to {} pixels a side", text, smallestSide, largestSide));
  }
  return {width, height};
}

void addOptions(CLI::App& parser, const Program& program, Launch& launch) {
  // The callbacks hold `launch` by reference, so it has to outlive the parsing.
  const auto option = [&](const char* name, const char* value, const char* help,
                          std::function<void(const std::string&)> take) {
    parser.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  parser.set_version_flag("--version", fmt::format("{} {}", program.name, metadata::version));
  if (program.opensWindow) parser.add_flag("--fullscreen", launch.fullscreen, "Fill the screen");
  option("--size", "WxH", "The size of the screen in pixels",
         [&](const std::string& text) { launch.size = sizeOf(text); });
  option("--scene", "NAME", "Enter this scene after start-up", [&](const std::string& name) {
    // Checked while parsing, so that a wrong name ends the run before the body starts.
    if (std::ranges::count(sceneNames(), name) == 0) throw Error(fmt::format("there is no scene named \"{}\"", name));
    launch.scene = name;
  });
  option("--data-dir", "DIR", "Keep progress in this folder", [&](const std::string& folder) {
    if (folder.empty()) throw Error("--data-dir needs a folder");
    launch.dataFolder = folder;
  });
  option("--seed", "N", "Make the run repeatable", [&](const std::string& text) {
    launch.seed = wholeNumber<std::uint64_t>(text);
    if (!launch.seed) throw Error(fmt::format("--seed {} is not a whole number of 0 or more", text));
  });
}

}  // namespace

void Launch::applySeed(Surroundings& surroundings) const {
  // A seed of 0 is a seed like any other, since what counts is whether one was given. Without one
  // the clock supplies it, and the start date is left alone.
  surroundings.seed = seed.value_or(std::chrono::system_clock::now().time_since_epoch().count());
  if (seed) surroundings.device.startDate = seededDate;
}

int runProgram(const Program& program, int argc, char** argv, const std::function<void(const Launch&)>& body) {
  Launch launch;
  CLI::App parser(program.description, program.name);
  addOptions(parser, program, launch);
  try {
    parser.parse(argc, argv);
    body(launch);
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    return parser.exit(helpOrVersion);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}: {}\n", program.name, fault.what());
    return 1;
  }
}

}  // namespace fennel
