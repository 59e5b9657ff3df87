/*
 * Turns one line of text into work for the puppet and one line of JSON. The line is read word by
 * word from the left, and a command checks its arguments before it acts, throwing an Error if one
 * is wrong. obey turns that Error into an "error" entry, then adds the time, the scene and the
 * events in either case. The toJson overloads shape the answer, and listOf applies them to whole
 * lists.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace fennel {
namespace {

using Json = nlohmann::ordered_json;

constexpr Time longestWait = 24h;
constexpr double farthestTouch = 1e6;

// The words of a command, taken from the left.
class Words {
 public:
  // Keeps a view and no copy, so the line has to outlive it, as obey's argument does.
  explicit Words(std::string_view line) : rest_(line) {}

  // Gives an empty string at the end of the line, which number refuses and carryOut reports as no
  // command.
  std::string word() {
    skipBlanks();
    const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
  }

  double number(double lowest, double highest) {
    const std::string text = word();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be used up, so "12px" fails. The range test is negated as a whole
    // because from_chars accepts "nan", for which both comparisons are false.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= lowest && value <= highest)) {
      throw Error(fmt::format("\"{}\" is not a number from {} to {}", text, lowest, highest));
    }
    return value;
  }

  std::string rest() {
    skipBlanks();
    const std::string_view all = std::exchange(rest_, {});
    return std::string(all.substr(0, all.find_last_not_of(blanks) + 1));
  }

  void end() {
    if (const std::string extra = rest(); !extra.empty())
      throw Error(fmt::format("\"{}\" is one argument too many", extra));
  }

 private:
  static constexpr std::string_view blanks = " \t\r";

  // With nothing but blanks left, find_first_not_of gives npos, and min turns that into the length
  // of the rest.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

  std::string_view rest_;
};

// Whole numbers are written without a fraction, and the rest to a thousandth.
Json tidy(double value) {
  const double rounded = std::round(value * 1000) / 1000;
  // 12.0002 becomes 12 and 12.3456 becomes 12.346. Below 1e15 the cast fits in 64 bits, and it
  // also turns a rounded -0.0 into a plain 0.
  return rounded == std::trunc(rounded) && std::abs(rounded) < 1e15 ? Json(static_cast<std::int64_t>(rounded))
                                                                    : Json(rounded);
}

Json toJson(Vec2 size) { return {tidy(size.x), tidy(size.y)}; }

Json toJson(const event::Scene& e) { return {{"type", "scene"}, {"name", e.name}}; }
Json toJson(const event::Sound& e) { return {{"type", "sound"}, {"file", e.file}, {"channel", e.channel}}; }
Json toJson(const event::Save& e) { return {{"type", "save"}, {"key", e.key}}; }
Json toJson(const event::Link& e) { return {{"type", "link"}, {"url", e.url}}; }
Json toJson(const event::Mail& e) { return {{"type", "mail"}, {"to", e.to}, {"subject", e.subject}}; }
Json toJson(const event::Rate&) { return {{"type", "rate"}}; }
Json toJson(const event::Analytics& e) { return {{"type", "analytics"}, {"name", e.name}, {"params", e.params}}; }
Json toJson(const event::Missing& e) { return {{"type", "missing"}, {"file", e.file}}; }
Json toJson(const event::Quit&) { return {{"type", "quit"}}; }

Json toJson(const TimedEvent& timed) {
  Json entry{{"time", tidy(timed.time.count())}};
  entry.update(std::visit([](const auto& event) { return toJson(event); }, timed.event));
  return entry;
}

Json toJson(const Sight& sight) {
  const auto& [xMin, yMin, xMax, yMax] = sight.bounds;
  Json node{
      {"kind", sight.kind}, {"bounds", {tidy(xMin), tidy(yMin), tidy(xMax), tidy(yMax)}}, {"alpha", tidy(sight.alpha)}};
  if (!sight.file.empty()) node["file"] = sight.file;
  if (!sight.frame.empty()) node["frame"] = sight.frame;
  // A node of kind "text" keeps the entry even when it is empty, and other kinds leave it out.
  if (!sight.text.empty() || sight.kind == "text") node["text"] = sight.text;
  return node;
}

Json toJson(const Engine::Stats& stats) {
  return {{"nodes", stats.nodes},
          {"tweens", stats.tweens},
          {"timers", stats.timers},
          {"listeners", stats.listeners},
          {"bodies", stats.bodies},
          {"sounds", stats.sounds},
          {"texture_bytes", stats.textureBytes}};
}

template <class List>
Json listOf(const List& items) {
  Json list = Json::array();
  for (const auto& item : items) list.push_back(toJson(item));
  return list;
}

void touch(Puppet& puppet, const std::string& command, Words& words) {
  // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would not
  // promise that order.
  const Vec2 at{words.number(-farthestTouch, farthestTouch), words.number(-farthestTouch, farthestTouch)};
  // This and the two finger checks come before the first touch, so a refused command leaves the
  // finger as it was.
  words.end();
  const bool starts = command == "down" || command == "tap";
  if (starts && puppet.holdsDown()) throw Error("the finger is down already");
  if (!starts && !puppet.holdsDown()) throw Error("the finger is not down");
  if (starts) puppet.down(at);
  if (command == "move") puppet.move(at);
  if (command == "up" || command == "tap") puppet.up(at);
}

void enter(Puppet& puppet, Words& words) {
  const std::string name = words.word(), text = words.rest();
  if (!puppet.engine().scenes.knows(name)) throw Error(fmt::format("there is no scene named \"{}\"", name));
  // With exceptions off, bad JSON gives a discarded value. That is not an object, so it is refused
  // below together with valid JSON of another kind, such as [1].
  const auto params = nlohmann::json::parse(text.empty() ? "{}" : text, nullptr, false);
  if (!params.is_object()) throw Error("the parameters are not a JSON object");
  puppet.app().gotoScene(name, atOnce, SceneParams::fromJson(params));
}

void carryOut(Puppet& puppet, Words words, Json& answer) {
  Engine& engine = puppet.engine();
  const std::string command = words.word();
  if (command == "down" || command == "move" || command == "up" || command == "tap")
    return touch(puppet, command, words);
  if (command == "goto") return enter(puppet, words);
  if (command == "shot") {
    // The file is the whole rest of the line, so its name may contain blanks.
    const std::string file = words.rest();
    if (file.empty()) throw Error("shot needs a file");
    return engine.screenshot().savePng(file);
  }
  if (command == "wait") {
    const Time time(words.number(0, longestWait.count()));
    words.end();
    return puppet.wait(time);
  }

  // Asked before the arguments are looked at, so "jump 5" is told that it is not a command and not
  // that it has one argument too many.
  if (command != "back" && command != "info" && command != "tree" && command != "stats") {
    throw Error(fmt::format("\"{}\" is not a command", command));
  }
  words.end();
  if (command == "back") puppet.back();
  if (command == "tree") answer["nodes"] = listOf(engine.display.survey());
  if (command == "stats") answer["stats"] = toJson(engine.stats());
  if (command == "info") {
    answer["visible"] = toJson(engine.display.screen.size());
    answer["content"] = toJson(engine.display.screen.content);
  }
}

}  // namespace

std::string obey(Puppet& puppet, const std::string& line) {
  // These are filled in at the end, but ordered_json keeps keys in the order of their first entry,
  // so putting them here makes them lead the answer.
  Json answer{{"time", 0}, {"scene", ""}};
  try {
    carryOut(puppet, Words(line), answer);
  } catch (const Error& fault) {
    answer["error"] = fault.what();
  }
  answer["time"] = tidy(puppet.now().count());
  answer["scene"] = puppet.scene();
  // Taking the events empties the puppet's list, so that the next answer does not repeat them.
  answer["events"] = listOf(std::exchange(puppet.events, {}));
  // An error can quote input that is not valid UTF-8, on which dump would throw without replace.
  // The indent of -1 keeps the answer on one line.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace fennel
