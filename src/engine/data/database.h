#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace fennel {

// An open SQLite file. Whatever fails throws Error, naming the file.
class Database {
 public:
  // A file that is not there is made.
  explicit Database(std::string path);

  // Runs one statement with a text bound to each "?", and answers the first column of its first row, if any.
  std::optional<std::string> run(const char* statement, const std::vector<std::string>& parameters = {});

 private:
  void require(bool done) const;

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace fennel
