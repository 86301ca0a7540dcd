#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// A per-class cache of "the T on this entity": filled by the first successful lookup per entity and
/// never cleared. A stored component that has since been destroyed counts as absent and is looked up
/// again.
class ComponentExtensions {
 public:
  template <class T>
  static T* GetComponentCached(const engine::Entity& e) {
    auto& cache = Cache<T>();
    if (auto it = cache.find(e.GetInstanceId()); it != cache.end() && it->second) return it->second.Get();
    T* found = e.GetComponent<T>();
    if (found) cache[e.GetInstanceId()] = engine::Ref<T>(found);
    return found;
  }
  template <class T>
  static T* GetComponentCached(const engine::Component& c) {
    return GetComponentCached<T>(c.GetEntity());
  }
  template <class T>
  static bool TryGetComponentCached(const engine::Entity& e, T*& component) {
    component = GetComponentCached<T>(e);
    return component != nullptr;
  }
  template <class T>
  static bool TryGetComponentCached(const engine::Component& c, T*& component) {
    return TryGetComponentCached<T>(c.GetEntity(), component);
  }

 private:
  // Keyed by instance id rather than address, so a new entity at a reused address never inherits an entry.
  template <class T>
  static std::unordered_map<std::uint64_t, engine::Ref<T>>& Cache() {
    static std::unordered_map<std::uint64_t, engine::Ref<T>> cache;
    return cache;
  }
};

}  // namespace pelorin::game
