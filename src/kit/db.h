#pragma once

#include "engine/data/database.h"
#include "services/app.h"

namespace fennel::kit {

// Texts by key, in the theme's database. That is kept in the player's data folder, and starts as a copy of the theme's
// own if there is one. Whatever fails is reported, and answers false or nothing.
class Db {
 public:
  explicit Db(App& app) : app_(app) {}

  bool open();
  void close() { connection_.reset(); }
  bool create();

  // Needs an open connection.
  std::optional<std::string> get(const std::string& key);

  // These open the connection and close it again.
  std::optional<std::string> get_value(const std::string& key);
  bool has_key(const std::string& key) { return get_value(key).has_value(); }
  bool insert(const std::string& key, const std::string& value);

 private:
  Database connect() const;
  std::optional<std::string> lookUp(const std::string& key);
  bool visit(const std::function<void()>& work);

  App& app_;
  std::optional<Database> connection_;
};

}  // namespace fennel::kit
