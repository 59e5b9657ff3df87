/*
 * Runs SQLite statements one at a time over a single connection, with each result code checked by
 * require().
 */
#include "engine/data/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/error.h"

namespace fennel {

Database::Database(std::string path) : path_(std::move(path)), connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path_.c_str(), &opened);
  // Taken over before the check, because SQLite can hand out a connection even when opening fails:
  // it holds the error message and must be closed.
  connection_.reset(opened);
  require(result == SQLITE_OK);
}

std::optional<std::string> Database::run(const char* statement, const std::vector<std::string>& parameters) {
  sqlite3_stmt* prepared = nullptr;
  require(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  for (int place = 1; const std::string& text : parameters) {
    // Places count from 1. SQLITE_STATIC makes no copy, which holds because `parameters` outlives
    // the statement.
    require(sqlite3_bind_text64(prepared, place++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK);
  }

  const int result = sqlite3_step(prepared);
  require(result == SQLITE_ROW || result == SQLITE_DONE);
  const unsigned char* text = result == SQLITE_ROW ? sqlite3_column_text(prepared, 0) : nullptr;
  // No row and a NULL column both give nothing. The text is copied before the finalizer frees it.
  if (!text) return std::nullopt;
  return std::string(text, text + sqlite3_column_bytes(prepared, 0));
}

void Database::require(bool done) const {
  if (!done) throw Error(fmt::format("cannot use {}: {}", path_, sqlite3_errmsg(connection_.get())));
}

}  // namespace fennel
