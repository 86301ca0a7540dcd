#include "engine/assets/ComponentRegistry.h"

#include <cstdio>

namespace pelorin::engine {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations from any static initialiser find it ready.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(ComponentType type) {
  if (const auto it = _byName.find(type.name); it != _byName.end()) {
    // Two registrations of one class (a macro used twice) are harmless; two classes under one name are not.
    if (it->second->type != type.type)
      std::fprintf(stderr, "Two component classes register as %s; the first one stays\n", type.name.c_str());
    return false;
  }
  auto owned = std::make_unique<ComponentType>(std::move(type));
  SetContentName(owned->type, owned->name);
  _byType.emplace(owned->type, owned.get());
  _byName.emplace(owned->name, std::move(owned));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  const auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> all;
  all.reserve(_byName.size());
  for (const auto& [name, type] : _byName) all.push_back(type.get());
  return all;
}

}  // namespace pelorin::engine
