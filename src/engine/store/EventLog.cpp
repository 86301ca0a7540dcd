/*
 * Records events as rows of a table in the shared save database and reads them back. Append,
 * Contains and All take the same path: EnsureTable makes the table if needed, Prepare compiles a
 * statement on the current connection, and Bind and Column pass text in and out. No connection or
 * statement is kept between calls, because SaveDatabase may replace its connection.
 */
#include "engine/store/EventLog.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/SaveDatabase.h"

namespace pelorin::engine {

namespace {
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives an empty Statement when there is no connection or the SQL does not compile; otherwise the
// statement finalizes itself on leaving the caller's scope.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (!db || sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) raw = nullptr;
  return Statement(raw, &sqlite3_finalize);
}

// Parameters count from 1, the columns below from 0. SQLITE_TRANSIENT makes SQLite copy the text,
// which lets Append bind the temporary from UtcNow.
void Bind(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string Column(sqlite3_stmt* s, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
  return text ? text : "";
}

// Whole seconds only, so several events can share a time; All therefore orders by id.
std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return buffer;
}
}  // namespace

// Called before each use, as a database opened or recovered since the last call may lack the
// table.
bool EventLog::EnsureTable() {
  sqlite3* db = _database.Handle();
  if (!db) return false;
  char* error = nullptr;
  const int rc =
      sqlite3_exec(db,
                   "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL, "
                   "sort TEXT NOT NULL, type TEXT NOT NULL, position TEXT NOT NULL);",
                   nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    LogError(std::string("Event table can't be made in ") + _database.Path().string() + ": " + (error ? error : "?"));
    sqlite3_free(error);
    return false;
  }
  return true;
}

bool EventLog::Append(const std::string& sort, const std::string& type, const std::string& position) {
  if (!EnsureTable()) return false;
  Statement s = Prepare(_database.Handle(), "INSERT INTO events (time, sort, type, position) VALUES (?, ?, ?, ?);");
  if (!s) return false;
  Bind(s.get(), 1, UtcNow());
  Bind(s.get(), 2, sort);
  Bind(s.get(), 3, type);
  Bind(s.get(), 4, position);
  // A refused event is logged and dropped; it does not wait for a later Flush as values given to
  // Put do.
  if (sqlite3_step(s.get()) != SQLITE_DONE) {
    LogError("Event " + sort + "/" + type + "/" + position + " can't be recorded in " + _database.Path().string() +
             ": " + sqlite3_errmsg(_database.Handle()));
    return false;
  }
  return true;
}

// A lookup that fails also gives false.
bool EventLog::Contains(const std::string& sort, const std::string& type, const std::string& position) {
  if (!EnsureTable()) return false;
  Statement s =
      Prepare(_database.Handle(), "SELECT 1 FROM events WHERE sort = ? AND type = ? AND position = ? LIMIT 1;");
  if (!s) return false;
  Bind(s.get(), 1, sort);
  Bind(s.get(), 2, type);
  Bind(s.get(), 3, position);
  return sqlite3_step(s.get()) == SQLITE_ROW;
}

std::vector<EventLog::Entry> EventLog::All() {
  std::vector<Entry> entries;
  if (!EnsureTable()) return entries;
  Statement s = Prepare(_database.Handle(), "SELECT time, sort, type, position FROM events ORDER BY id;");
  if (!s) return entries;
  while (sqlite3_step(s.get()) == SQLITE_ROW)
    entries.push_back({Column(s.get(), 0), Column(s.get(), 1), Column(s.get(), 2), Column(s.get(), 3)});
  return entries;
}

}  // namespace pelorin::engine
