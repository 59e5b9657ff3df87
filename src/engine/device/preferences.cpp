#include "engine/device/preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace fennel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Leaves room to count on from any stored value.
constexpr double largestCount = 1e9;
// Writing JSON recurses, so a file nested without end must not get as far as being saved.
constexpr int deepestNesting = 64;
// Far more than every toy found and every counter at its largest take.
constexpr std::size_t largestFile = 1 << 20;

bool present(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

json parse(const std::string& text) {
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) { return !(tooDeep |= depth > deepestNesting); };
  json parsed = json::parse(text, watchDepth, false);
  return tooDeep ? json() : parsed;
}

bool isOfKind(const json& value, Preferences::Kind kind) {
  switch (kind) {
    case Preferences::Kind::text: return value.is_string();
    case Preferences::Kind::number: return value.is_number();
    case Preferences::Kind::flags:
      return value.is_object() && std::ranges::all_of(value, [](const json& flag) { return flag.is_boolean(); });
  }
  return false;
}

// Takes out the known keys whose values are of another kind, and names them.
std::string takeOutMistyped(json& values, std::span<const Preferences::Known> known) {
  std::string names;
  for (const auto& [key, kind] : known) {
    const auto found = values.find(std::string(key));
    if (found == values.end() || isOfKind(*found, kind)) continue;
    names += (names.empty() ? "" : ", ") + std::string(key);
    values.erase(found);
  }
  return names;
}

json toJson(const std::string& text) { return text; }

json toJson(double number) {
  const bool whole = number == std::trunc(number) && std::abs(number) < 1e15;
  return whole ? json(static_cast<std::int64_t>(number)) : json(number);
}

json toJson(const Preferences::Flags& flags) {
  json table = json::object();
  for (const std::string& name : flags) table[name] = true;
  return table;
}

}  // namespace

struct Preferences::Document {
  json get(const std::string& key) const { return values.value(key, json()); }

  json values = json::object();
};

Preferences::Preferences(const Folder& data, Journal& journal, std::span<const Known> known)
    : path_(data.path(fileName)), journal_(journal), document_(std::make_unique<Document>()) {
  if (!present(path_)) return;
  const std::string text = readFile(path_, largestFile).value_or("");
  json stored = parse(text);
  if (!stored.is_object()) {
    trouble_ = "cannot read " + path_;
  } else if (const std::string mistyped = takeOutMistyped(stored, known); !mistyped.empty()) {
    trouble_ = fmt::format("cannot read {}, which has {} of another type", path_, mistyped);
    document_->values = std::move(stored);
  } else {
    document_->values = std::move(stored);
    onDisk_ = text;
  }
  setAside();
}

Preferences::~Preferences() = default;

std::optional<std::string> Preferences::text(const std::string& key) const {
  const json value = document_->get(key);
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> Preferences::number(const std::string& key) const {
  const json value = document_->get(key);
  return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<int> Preferences::count(const std::string& key) const {
  const auto value = number(key);
  return value ? std::optional(static_cast<int>(std::clamp(*value, 0.0, largestCount))) : std::nullopt;
}

std::optional<Preferences::Flags> Preferences::flags(const std::string& key) const {
  const json table = document_->get(key);
  if (!table.is_object()) return std::nullopt;
  Flags flags;
  for (const auto& [name, value] : table.items()) {
    if (value == true) flags.insert(name);
  }
  return flags;
}

bool Preferences::save(const std::string& key, const Value& value) {
  document_->values[key] = std::visit([](const auto& held) { return toJson(held); }, value);
  if (!setAside()) return false;

  const std::string text = document_->values.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
  try {
    if (text != onDisk_) replaceFile(path_, text);
  } catch (const Error& error) {
    journal_.print(fmt::format("{} is not saved: {}", key, error.what()));
    return false;
  }
  onDisk_ = text;
  journal_.note(event::Save{key});
  return true;
}

bool Preferences::setAside() {
  if (trouble_.empty()) return true;
  if (present(path_)) {
    std::string aside;
    for (int n = 1; aside.empty() || present(aside); ++n) aside = fmt::format("{}.unreadable-{}", path_, n);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
      journal_.print(fmt::format("{} or move it aside, so nothing is saved: {}", trouble_, error.message()));
      return false;
    }
    journal_.print(fmt::format("{}: it is kept as {}", trouble_, aside));
  }
  trouble_.clear();
  return true;
}

}  // namespace fennel
