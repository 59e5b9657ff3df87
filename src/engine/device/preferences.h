#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>

#include "engine/core/files.h"
#include "engine/core/journal.h"

namespace fennel {

// What the game remembers between runs: one JSON file, replaced whole at every save.
class Preferences {
 public:
  // A table from names to true.
  using Flags = std::set<std::string, std::less<>>;
  using Value = std::variant<std::string, double, Flags>;

  static constexpr std::string_view fileName = "preferences.json";

  enum class Kind { text, number, flags };
  struct Known {
    std::string_view key;
    Kind kind;
  };

  // A file that cannot be read is kept aside under another name, and the game starts afresh. So is one in which a known
  // key holds a value of another type, or a table of flags holds entries that are no flag, and the game starts from the
  // rest of it. A regular file, or a link to one, stays where it is until a whole save replaces it, and what is kept
  // aside of it, once, is a second name for a regular file where the folder takes one, else a copy of what the file
  // holds; the file that a link leads to is never changed. Whatever else lies there is moved aside at once.
  Preferences(const Folder& data, Journal& journal, std::span<const Known> known = {});
  ~Preferences();

  // A value of another type counts as missing.
  std::optional<std::string> text(const std::string& key) const;
  std::optional<double> number(const std::string& key) const;
  std::optional<int> count(const std::string& key) const;
  std::optional<Flags> flags(const std::string& key) const;

  // Answers whether the value is on disk. If not, that is reported once a run for each reason, the value is kept, and
  // the next save tries again. A save never writes a file larger than the game reads back.
  bool save(const std::string& key, const Value& value);

 private:
  struct Document;

  // Keeps the file that is in the way aside, saying what is wrong with it, and answers whether a save may replace it.
  bool setAside();
  std::string freeAsideName() const;
  // A second name or a copy of the stored file that an earlier run kept aside.
  std::optional<std::string> keptCopy() const;
  // Answers why not, when no second name or copy of the stored file can be made under that name.
  std::optional<std::string> keepCopyAs(const std::string& aside) const;
  // Prints the line unless one for the same reason was printed before in this run: a game saves often.
  void tellOnce(const std::string& line, const std::string& reason);

  std::string path_;
  Journal& journal_;
  std::unique_ptr<Document> document_;
  std::string onDisk_;
  std::string trouble_;                      // What is wrong with the file on disk, while it is still in the way.
  std::set<std::string, std::less<>> told_;  // Why saves have failed in this run.
};

}  // namespace fennel
