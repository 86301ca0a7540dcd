#pragma once
#include <cstdint>
#include <string>

#include "engine/store/SaveDatabase.h"

namespace pelorin::engine {

/// The preferences store: integers, floats and strings by key, written through at once. A key that
/// holds another kind of value than asked for gives the default, with an error line.
class Preferences {
 public:
  explicit Preferences(SaveDatabase& database) : _db(database) {}

  void SetInt(const std::string& key, std::int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  std::string GetString(const std::string& key, const std::string& defaultValue = {});
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);

 private:
  template <class T>
  T Get(const std::string& key, T defaultValue);
  SaveDatabase& _db;
};

}  // namespace pelorin::engine
