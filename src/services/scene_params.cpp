/*
 * Converts what scenes hand each other from JSON and back. Reading never trusts the table: every
 * value passes through a helper that returns it only if its type and content are allowed, and
 * otherwise leaves the parameter absent. Nested parameters are read by the same function, down to
 * a fixed depth. Writing leaves absent parameters out.
 */
#include "services/scene_params.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "catalogue/gamedata.h"

namespace fennel {
namespace {

using nlohmann::json;

// More restarts inside restarts than this cannot be meant.
constexpr int deepestNesting = 8;

// Answers a shared null for a missing key or a table that is no object, so lookups can be chained
// without tests. The key is checked first because indexing a constant table requires it to exist.
const json& field(const json& table, const char* key) {
  static const json absent;
  return table.is_object() && table.contains(key) ? table[key] : absent;
}

std::optional<std::string> text(const json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

template <class List>
std::optional<std::string> textAmong(const List& allowed, const json& value) {
  const auto name = text(value);
  return name && std::ranges::find(allowed, *name) != allowed.end() ? name : std::nullopt;
}

// JSON numbers compare by value, so 2.0 is accepted as 2, while the text "2" is not.
std::optional<int> numberAmong(std::initializer_list<int> allowed, const json& value) {
  const auto found = std::ranges::find_if(allowed, [&](int number) { return value == number; });
  return found == allowed.end() ? std::nullopt : std::optional(*found);
}

// Takes the type as text or as a number: "2" and 2 both give 2.
std::optional<int> eggTypeOf(const json& value) {
  const auto digit = textAmong(std::array{"1", "2", "3"}, value);
  return digit ? std::stoi(*digit) : numberAmong({1, 2, 3}, value);
}

std::optional<EggEntry> entryOf(const json& value) {
  const auto wrap = textAmong(gamedata::eggWrappers, field(value, "wrap"));
  // The wrapper decides whether there is an entry at all. Anything but a literal true, even 1 or a
  // missing key, counts as not finished.
  return wrap ? std::optional(EggEntry{*wrap, field(value, "isFinished") == true}) : std::nullopt;
}

std::optional<std::string> toyOf(const json& value) { return textAmong(gamedata::toyNames(), value); }

// All or nothing: five entries, or six with one that cannot be read, make the whole list absent. A
// list that is present thus has exactly eggsPerGame entries.
template <class T>
std::optional<std::vector<T>> oneForEachEgg(const json& list, std::optional<T> read(const json&)) {
  if (!list.is_array() || list.size() != eggsPerGame) return std::nullopt;
  std::vector<T> all;
  for (const json& value : list) {
    const std::optional<T> one = read(value);
    if (!one) return std::nullopt;
    all.push_back(*one);
  }
  return all;
}

// The outermost table has depth 0, so up to eight levels are read beneath it, and params found
// deeper are dropped.
SceneParams read(const json& table, int depth) {
  const json& inner = field(table, "params");
  return {
      .screen = text(field(table, "screen")),
      .params =
          inner.is_object() && depth < deepestNesting ? std::make_shared<SceneParams>(read(inner, depth + 1)) : nullptr,
      .next_scene = text(field(table, "next_scene")),
      .previous = text(field(table, "previous")),
      .coming_from = text(field(table, "coming_from")),
      .wrapName = textAmong(gamedata::eggWrappers, field(table, "wrapName")),
      .gameplay = numberAmong({1, 2, 3, 4}, field(table, "gameplay")),
      .eggType = eggTypeOf(field(table, "eggType")),
      .rgbRandom = numberAmong({-1, 1}, field(table, "rgbRandom")),
      .eggWrapsTop = oneForEachEgg(field(table, "eggWrapsTop"), entryOf),
      .toysTable = oneForEachEgg(field(table, "toysTable"), toyOf),
      .currentWrap = numberAmong({1, 2, 3, 4, 5, 6}, field(table, "currentWrap")),
  };
}

}  // namespace

// The JSON library finds this by its name and argument type when toJson stores the list of
// entries.
void to_json(json& table, const EggEntry& entry) { table = {{"wrap", entry.wrap}, {"isFinished", entry.isFinished}}; }

SceneParams SceneParams::fromJson(const json& table) { return read(table, 0); }

json SceneParams::toJson() const {
  json table = json::object();
  const auto put = [&](const char* key, const auto& value) {
    // Tests presence, not the value, so an empty text or list is still written.
    if (value) table[key] = *value;
  };
  put("screen", screen);
  // Held by pointer, so it is written by recursion and not through put.
  if (params) table["params"] = params->toJson();
  put("next_scene", next_scene);
  put("previous", previous);
  put("coming_from", coming_from);
  put("wrapName", wrapName);
  put("gameplay", gameplay);
  put("eggType", eggType);
  put("rgbRandom", rgbRandom);
  put("eggWrapsTop", eggWrapsTop);
  put("toysTable", toysTable);
  put("currentWrap", currentWrap);
  return table;
}

}  // namespace fennel
