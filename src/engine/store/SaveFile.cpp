/*
 * Forwards saves, loads, lookups and deletes to one table of the database. The four loads share
 * one template, which checks the kind of the stored value before handing it out.
 */
#include "engine/store/SaveFile.h"

#include "engine/core/Log.h"

namespace pelorin::engine {

namespace {
constexpr auto kTable = SaveDatabase::Table::SaveFile;
}

// A missing key gives the default silently; a value of the wrong kind gives it with an error line.
template <class T>
T SaveFile::Load(const std::string& key, T defaultValue) {
  const auto stored = _db.Get(kTable, key);
  if (!stored) return defaultValue;
  // get_if matches the exact alternative and converts nothing, so an integer 3 read with LoadFloat
  // gives the default, not 3.0.
  if (const T* value = std::get_if<T>(&*stored)) return *value;
  // Wrapping the default in a StoredValue lets TypeOf name the kind that was asked for.
  LogError("The save file holds " + std::string(DescribeStoredType(TypeOf(*stored))) + " under \"" + key + "\", not " +
           DescribeStoredType(TypeOf(StoredValue(defaultValue))) + "; the default is used");
  return defaultValue;
}

void SaveFile::SaveInt(const std::string& key, std::int32_t value) { _db.Put(kTable, key, value); }
void SaveFile::SaveFloat(const std::string& key, float value) { _db.Put(kTable, key, value); }
void SaveFile::SaveString(const std::string& key, const std::string& value) { _db.Put(kTable, key, value); }
void SaveFile::SaveBool(const std::string& key, bool value) { _db.Put(kTable, key, value); }

std::int32_t SaveFile::LoadInt(const std::string& key, std::int32_t defaultValue) { return Load(key, defaultValue); }
float SaveFile::LoadFloat(const std::string& key, float defaultValue) { return Load(key, defaultValue); }
std::string SaveFile::LoadString(const std::string& key, const std::string& defaultValue) {
  return Load(key, defaultValue);
}
bool SaveFile::LoadBool(const std::string& key, bool defaultValue) { return Load(key, defaultValue); }

bool SaveFile::KeyExists(const std::string& key) { return _db.Has(kTable, key); }
void SaveFile::DeleteKey(const std::string& key) { _db.Delete(kTable, key); }

}  // namespace pelorin::engine
