/*
 * Keeps one process-wide table of data asset classes, filled through Register and searched by full
 * or simple name.
 */
#include "engine/assets/DataAssetRegistry.h"

namespace pelorin::engine {

DataAssetRegistry& DataAssetRegistry::Instance() {
  // Built on first use, so static registrations in other source files can run in any order.
  static DataAssetRegistry registry;
  return registry;
}

bool DataAssetRegistry::Add(DataAssetType type) {
  if (_byName.contains(type.name)) return false;
  auto owned = std::make_unique<DataAssetType>(std::move(type));
  _byName.emplace(owned->name, std::move(owned));
  return true;
}

const DataAssetType* DataAssetRegistry::Find(std::string_view name) const {
  const auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const DataAssetType* DataAssetRegistry::FindByFileName(std::string_view stem) const {
  if (const DataAssetType* full = Find(stem)) return full;
  // Entries are sorted by full name, so of "A.Audio" and "B.Audio" the stem "Audio" finds
  // "A.Audio".
  for (const auto& [name, type] : _byName)
    if (type->simpleName == stem) return type.get();
  return nullptr;
}

std::vector<const DataAssetType*> DataAssetRegistry::All() const {
  std::vector<const DataAssetType*> all;
  for (const auto& [name, type] : _byName) all.push_back(type.get());
  return all;
}

}  // namespace pelorin::engine
