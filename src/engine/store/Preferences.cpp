/*
 * Gives typed access to the preferences table of SaveDatabase: the setters store a value together
 * with its type, and the getters share one template that returns the value only if that type
 * matches.
 */
#include "engine/store/Preferences.h"

#include "engine/core/Log.h"

namespace pelorin::engine {

namespace {
constexpr auto kTable = SaveDatabase::Table::Preferences;
}

// T comes from the default and must match the stored type exactly, without conversion: after
// SetInt("a", 5), GetFloat("a", 1.0f) logs an error and returns 1.0, not 5.0.
template <class T>
T Preferences::Get(const std::string& key, T defaultValue) {
  const auto stored = _db.Get(kTable, key);
  if (!stored) return defaultValue;
  if (const T* value = std::get_if<T>(&*stored)) return *value;
  LogError("The preferences hold " + std::string(DescribeStoredType(TypeOf(*stored))) + " under \"" + key + "\", not " +
           DescribeStoredType(TypeOf(StoredValue(defaultValue))) + "; the default is used");
  return defaultValue;
}

void Preferences::SetInt(const std::string& key, std::int32_t value) { _db.Put(kTable, key, value); }
void Preferences::SetFloat(const std::string& key, float value) { _db.Put(kTable, key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { _db.Put(kTable, key, value); }
std::int32_t Preferences::GetInt(const std::string& key, std::int32_t defaultValue) { return Get(key, defaultValue); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}
// Ignores the type, so a getter may still return its default for a key found here.
bool Preferences::HasKey(const std::string& key) { return _db.Has(kTable, key); }
void Preferences::DeleteKey(const std::string& key) { _db.Delete(kTable, key); }

}  // namespace pelorin::engine
