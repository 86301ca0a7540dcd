#pragma once
#include <cstdint>
#include <string>

#include "engine/store/SaveDatabase.h"

namespace pelorin::engine {

/// The save file: 32-bit integers, floats, strings and booleans by key. Every save is written through
/// at once. Loading a key that holds another kind of value than asked for is an error line (naming the
/// key and both kinds) and gives the default; it never throws.
class SaveFile {
 public:
  explicit SaveFile(SaveDatabase& database) : _db(database) {}

  void SaveInt(const std::string& key, std::int32_t value);
  void SaveFloat(const std::string& key, float value);
  void SaveString(const std::string& key, const std::string& value);
  void SaveBool(const std::string& key, bool value);

  std::int32_t LoadInt(const std::string& key, std::int32_t defaultValue = 0);
  float LoadFloat(const std::string& key, float defaultValue = 0.0f);
  std::string LoadString(const std::string& key, const std::string& defaultValue = {});
  bool LoadBool(const std::string& key, bool defaultValue = false);

  bool KeyExists(const std::string& key);
  void DeleteKey(const std::string& key);

 private:
  template <class T>
  T Load(const std::string& key, T defaultValue);
  SaveDatabase& _db;
};

}  // namespace pelorin::engine
