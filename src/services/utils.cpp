#include "services/utils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>

namespace fennel {
namespace {

using nlohmann::json;

bool named(std::string name, std::string_view lowerCase) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == lowerCase;
}

std::string identityOf(const json& table) { return fmt::format("table: {}", fmt::ptr(&table)); }

void printEntries(const Journal& journal, const json& table, const std::string& indent) {
  int position = 0;
  for (const auto& [name, value] : table.items()) {
    const std::string key = table.is_array() ? std::to_string(++position) : name;
    const std::string start = fmt::format("{}[{}] => ", indent, key);
    if (value.is_structured()) {
      journal.print(start + identityOf(value) + " {");
      printEntries(journal, value, indent + std::string(key.size() + 8, ' '));
      journal.print(indent + std::string(key.size() + 6, ' ') + "}");
    } else {
      journal.print(start + value.dump());
    }
  }
}

}  // namespace

Utils::Utils(Engine& engine)
    : isSimulator(named(engine.device.traits().environment, "simulator")),
      isIOS(named(engine.device.traits().platform, "iphone os")),
      isAndroid(named(engine.device.traits().platform, "android")),
      isWin(named(engine.device.traits().platform, "win")),
      isMac(named(engine.device.traits().platform, "mac os x")),
      engine_(engine) {}

void Utils::cancelAllTimersAndTweens() {
  cancelAllTimers();
  cancelAllTweens();
}

std::optional<bool> Utils::hasEventListener(const Node& node, std::string_view event,
                                            const std::optional<Task>& listener) {
  if (event.empty()) {
    engine_.journal.print("Second argument must be the name of an event");
    return std::nullopt;
  }
  const auto hears = [&](const auto& signal) { return listener ? signal.has(*listener) : signal.hasListeners(); };
  return (event == "touch" && hears(node.touched)) || (event == "tap" && hears(node.tapped));
}

bool Utils::fileExists(std::string_view file, const Folder& folder) {
  if (file.empty()) throw Error("fileName is missing");
  return folder.holds(file);
}

std::optional<int> Utils::strpos(const std::string& text, const std::string& pattern, int start) {
  const int skipped = std::max(start - 1, 0);
  std::smatch match;
  if (skipped > std::ssize(text) ||
      !std::regex_search(text.begin() + skipped, text.end(), match, std::regex(pattern))) {
    return std::nullopt;
  }
  return skipped + match.position() + 1;
}

void Utils::log(std::string_view tag, std::string_view message) {
  engine_.journal.print(fmt::format("{} - {} ", tag, message));
}

void Utils::log(std::string_view tag, std::string_view message, const json& value) {
  engine_.journal.print(fmt::format("{} - {} - {}", tag, message, value.dump()));
}

void Utils::print_r(const json& value) {
  const Journal& journal = engine_.journal;
  if (value.is_structured()) {
    journal.print(identityOf(value) + " {");
    printEntries(journal, value, "  ");
    journal.print("}");
  } else {
    journal.print("  " + (value.is_string() ? value.get<std::string>() : value.dump()));
  }
  journal.print("");
}

}  // namespace fennel
