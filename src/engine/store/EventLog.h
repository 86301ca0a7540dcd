#pragma once
#include <string>
#include <vector>

namespace pelorin::engine {

class SaveDatabase;

/// An append-only table of events in the save database (the analytics design events): each with the
/// wall-clock time it was recorded at, its sort, type and position.
class EventLog {
 public:
  struct Entry {
    /// UTC, "YYYY-MM-DDTHH:MM:SSZ".
    std::string time;
    std::string sort;
    std::string type;
    std::string position;
  };

  explicit EventLog(SaveDatabase& database) : _database(database) {}

  /// Appends one event in its own transaction; false (with an error line) when it could not be written.
  bool Append(const std::string& sort, const std::string& type, const std::string& position);
  /// Whether an event with these three values was ever recorded.
  bool Contains(const std::string& sort, const std::string& type, const std::string& position);
  /// Every event, oldest first.
  std::vector<Entry> All();

 private:
  bool EnsureTable();
  SaveDatabase& _database;
};

}  // namespace pelorin::engine
