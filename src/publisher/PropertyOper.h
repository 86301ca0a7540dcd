#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelorin::game {

/// An ordered key-value table read from and written to a property file: one entry a line, "#" lines are
/// comments, the key ends at the first unescaped "=", ":", tab, space or form feed, and the file is
/// written back with "=" between key and value.
///
/// It differs from other property-file readers on purpose, and files rely on it: backslashes are kept in
/// keys and values (an escape only stops "=", ":" or a blank from ending the key), a line never goes on
/// to the next, leading blanks are not skipped (a line that starts with one has an empty key), and
/// comment lines, blank lines and lines without a key are entries too, under keys made of "#"s, so that
/// saving writes them back in place.
class PropertyOper {
 public:
  /// Remembers the file and loads it; fails as Load does.
  explicit PropertyOper(std::string file);

  /// Adds every line of the file to the table, in order. Lines end at "\n", "\r\n" or "\r"; a UTF-8 byte
  /// order mark at the start is skipped. Fails (Failure) with "Could not find file '<path>'." when the
  /// file is missing, and with a message naming the file and the line when it is not UTF-8 text (or
  /// holds a NUL byte, as binary files do) or when its alike comment and blank lines would need more than
  /// kMostAppendedHashes "#"s in all to tell them apart (the n-th blank line's key is n "#"s, so a file of
  /// newlines alone would otherwise fill the memory); the table is then left as it was.
  void Load(const std::string& filePath);
  /// The most "#"s one Load may append to keys: about 5,800 blank lines in one file.
  static constexpr std::size_t kMostAppendedHashes = std::size_t{16} * 1024 * 1024;

  /// Puts the pair at the end of the order; a key already there is updated instead.
  void Add(const std::string& key, const std::string& value);
  /// Removes the key and adds it again with the new value, so it moves to the end of the order.
  void Update(const std::string& key, const std::string& value);

  /// Writes the table to `fileName`, one line a key in order, each ending in "\n": "key=value"; a "#"
  /// key alone when its value is empty, else its value alone. The file is replaced whole
  /// (TextFile::Replace), so a failed save keeps the previous file. A key or value holding a line break
  /// would come back as other entries, so it fails the save (naming the key) before anything is written.
  /// A key in the order that the table lacks is written with an empty value.
  void Save() const;

  /// The value stored under `key`, or null.
  const std::string* TryGet(const std::string& key) const;
  bool Contains(const std::string& key) const { return _table.contains(key); }
  std::size_t Count() const { return _table.size(); }

  /// The order of the keys (read-write: Save follows it).
  std::vector<std::string>& List() { return list; }
  const std::vector<std::string>& List() const { return list; }
  /// The keys in order.
  const std::vector<std::string>& Keys() const { return list; }

  /// The file Save writes.
  std::string fileName;
  /// The keys in the order they were added.
  std::vector<std::string> list;

 private:
  /// What Load remembers while it adds lines: for each "#" key, how many "#"s past it are known to be
  /// taken, and how many "#"s it has appended so far.
  struct HashRuns {
    std::unordered_map<std::string, std::size_t> taken;
    std::size_t appended = 0;
  };
  /// Adds one line; false when it would take more "#"s than a file may make.
  bool AddLine(const std::string& line, HashRuns& runs);

  std::unordered_map<std::string, std::string> _table;
};

}  // namespace pelorin::game
