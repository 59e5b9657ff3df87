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
    case Preferences::Kind::flags: return value.is_object();
  }
  return false;
}

// Drops the entries of a table of flags that are no flag, and answers whether there were any.
bool dropOddFlags(json& table) {
  const auto before = table.size();
  for (auto entry = table.begin(); entry != table.end();)
    entry = entry->is_boolean() ? std::next(entry) : table.erase(entry);
  return table.size() != before;
}

// Takes out the known keys whose values are of another kind, and the entries of another kind from tables of flags, so
// that every toy marked found stays found. Names what it took out.
std::string takeOutMistyped(json& values, std::span<const Preferences::Known> known) {
  std::string names;
  const auto name = [&names](std::string_view what) { names += (names.empty() ? "" : ", ") + std::string(what); };
  for (const auto& [key, kind] : known) {
    const auto found = values.find(std::string(key));
    if (found == values.end()) continue;
    if (!isOfKind(*found, kind)) {
      name(key);
      values.erase(found);
    } else if (kind == Preferences::Kind::flags && dropOddFlags(*found)) {
      name("entries of " + std::string(key));
    }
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

  // Indented, the file is easier for a parent to read; it is written compactly where indenting would take it past what
  // the game reads back.
  const auto dump = [this](int indent) {
    return document_->values.dump(indent, ' ', false, json::error_handler_t::replace) + '\n';
  };
  std::string text = dump(1);
  if (text.size() > largestFile) text = dump(-1);
  if (text.size() > largestFile) {
    tellOnce(fmt::format("{} is not saved: {} would grow past the {} bytes that the game reads back, so the last one "
                         "that it can read is kept",
                         key, path_, largestFile),
             "too large");
    return false;
  }
  try {
    if (text != onDisk_) replaceFile(path_, text);
  } catch (const Error& error) {
    tellOnce(fmt::format("{} is not saved: {}", key, error.what()), error.what());
    return false;
  }
  onDisk_ = text;
  journal_.note(event::Save{key});
  return true;
}

void Preferences::tellOnce(const std::string& line, const std::string& reason) {
  if (told_.insert(reason).second) journal_.print(line);
}

bool Preferences::setAside() {
  if (trouble_.empty()) return true;
  if (present(path_)) {
    std::string aside;
    for (int n = 1; aside.empty() || present(aside); ++n) aside = fmt::format("{}.unreadable-{}", path_, n);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
      const std::string line = fmt::format("{} or move it aside, so nothing is saved: {}", trouble_, error.message());
      tellOnce(line, line);
      return false;
    }
    journal_.print(fmt::format("{}: it is kept as {}", trouble_, aside));
  }
  trouble_.clear();
  return true;
}

}  // namespace fennel
