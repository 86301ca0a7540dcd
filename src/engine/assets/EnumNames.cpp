/*
 * Translates between the names and numbers of an enumeration by searching its entries in declared
 * order.
 */
#include "engine/assets/EnumNames.h"

namespace pelorin::engine {

EnumTable::EnumTable(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
  _entries.reserve(entries.size());
  for (const auto& [name, value] : entries) _entries.emplace_back(name, value);
}

const std::int64_t* EnumTable::Find(std::string_view name) const {
  for (const auto& entry : _entries)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

const std::string* EnumTable::NameOf(std::int64_t value) const {
  // With {"None", 0} before {"Off", 0}, the value 0 gives "None", though Find accepts both names.
  for (const auto& entry : _entries)
    if (entry.second == value) return &entry.first;
  return nullptr;
}

}  // namespace pelorin::engine
