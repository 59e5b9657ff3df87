#include "engine/device/preferences.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// What a file kept aside is called: the stored file's name, this, and a number.
constexpr std::string_view asideMark = ".unreadable-";

bool present(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

// A regular file, or a link to one.
bool leadsToRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::status(path, error));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
  if (!present(path_)) {
    trouble_.clear();
    return true;
  }
  const auto cannot = [this](std::string_view what, const std::string& why) {
    const std::string line = fmt::format("{}, or {}, so nothing is saved: {}", trouble_, what, why);
    tellOnce(line, line);
    return false;
  };
  std::string aside;
  if (leadsToRegularFile(path_)) {
    // The stored file stays where it is until a whole save replaces it, so that the toys in it outlive a save that
    // fails and a game that stops before it saves. Only one second name or copy is kept, however many runs it survives.
    if (const std::optional<std::string> kept = keptCopy()) {
      aside = *kept;
    } else {
      aside = freeAsideName();
      if (const std::optional<std::string> why = keepCopyAs(aside)) return cannot("keep a copy of it", *why);
    }
  } else {
    // Whatever else lies there holds nothing of the game's, and is moved out of the save's way.
    aside = freeAsideName();
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) return cannot("move it aside", error.message());
  }
  journal_.print(fmt::format("{}: it is kept as {}", trouble_, aside));
  trouble_.clear();
  return true;
}

std::string Preferences::freeAsideName() const {
  std::string aside;
  for (int n = 1; aside.empty() || present(aside); ++n) aside = fmt::format("{}{}{}", path_, asideMark, n);
  return aside;
}

std::optional<std::string> Preferences::keptCopy() const {
  const fs::path stored(path_);
  const std::string prefix = stored.filename().string() + std::string(asideMark);
  std::vector<std::string> kept;
  std::error_code error;
  for (fs::directory_iterator entry(stored.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    if (name.starts_with(prefix) && !number.empty() && std::ranges::all_of(number, isDigit)) {
      kept.push_back(entry->path().string());
    }
  }
  // A second name is known by the file's identity, even where the file cannot be opened; a copy only by its bytes.
  for (const auto same : {sameFile, sameContent}) {
    const auto found = std::ranges::find_if(kept, [&](const std::string& aside) { return same(path_, aside); });
    if (found != kept.end()) return *found;
  }
  return std::nullopt;
}

std::optional<std::string> Preferences::keepCopyAs(const std::string& aside) const {
  // A second name keeps the file byte for byte at no cost. A link is no regular file itself, though, and some folders
  // take no second names (a memory card's), so there what the file holds is copied.
  if (isRegularFile(path_)) {
    if (::link(path_.c_str(), aside.c_str()) == 0) return std::nullopt;
    if (errno == EEXIST) return std::strerror(errno);
  }
  try {
    copyFile(path_, aside);
  } catch (const Error& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace fennel
