/*
 * Reads and writes texts by key over a connection that is opened on demand. visit() wraps its work
 * in open() and close(), so whatever goes through it leaves the connection shut, even one that was
 * open before, whereas get() leaves it alone. Errors thrown on the way are caught by attempt().
 */
#include "kit/db.h"

#include "engine/core/attempt.h"
#include "engine/core/paths.h"
#include "toolkit/localization.h"

namespace fennel::kit {

bool Db::open() {
  return connection_ || attempt(app_.engine.journal, [this] { connection_ = connect(); });
}

bool Db::create() {
  // No work is needed, as connecting already makes the folder, the file and the table.
  return visit([] {});
}

std::optional<std::string> Db::get(const std::string& key) {
  std::optional<std::string> value;
  // On a closed connection lookUp() throws, so the caller gets nothing, just as for an unknown
  // key.
  attempt(app_.engine.journal, [&] { value = lookUp(key); });
  return value;
}

std::optional<std::string> Db::get_value(const std::string& key) {
  std::optional<std::string> value;
  visit([&] { value = lookUp(key); });
  return value;
}

bool Db::insert(const std::string& key, const std::string& value) {
  return visit([&] {
    // The table puts no unique rule on id, so this look-up is what keeps a key to a single row.
    if (lookUp(key)) {
      connection_->run("UPDATE puzzles SET value = ? WHERE id = ?", {value, key});
    } else {
      connection_->run("INSERT INTO puzzles (id, value) VALUES (?, ?)", {key, value});
      app_.print("inserted " + key + " = " + value);
    }
  });
}

Database Db::connect() const {
  const Folder &media = app_.engine.media, &data = app_.engine.data;
  const std::string folder = app_.module<Theme>().folder(), file = folder + "/data.db";
  makeFolder(data.path(folder));

  // A file that is there but cannot be read must not be taken for a missing one and replaced.
  if (!exists(data.path(file))) {
    if (const auto original = media.read(file)) replaceFile(data.path(file), *original);
  }
  Database database(data.path(file));
  database.run("CREATE TABLE IF NOT EXISTS puzzles (id, value)");
  return database;
}

std::optional<std::string> Db::lookUp(const std::string& key) {
  if (!connection_) throw Error("data.db cannot be read before it is opened");
  return connection_->run("SELECT value FROM puzzles WHERE id = ? LIMIT 1", {key});
}

bool Db::visit(const std::function<void()>& work) {
  const bool done = open() && attempt(app_.engine.journal, work);
  close();
  return done;
}

}  // namespace fennel::kit
