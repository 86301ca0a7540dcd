#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace Qorra::Utilities {

/// A per-class cache of "the T on this entity": filled by the first successful lookup per entity and
/// never cleared. A stored component that has since been destroyed counts as absent and is looked up
/// again.
class ComponentExtensions {
 public:
  template <class T>
  static T* GetComponentCached(const Pelorin::Entity& e) {
    auto& cache = Cache<T>();
    if (auto it = cache.find(e.GetInstanceId()); it != cache.end() && it->second) return it->second.Get();
    T* found = e.GetComponent<T>();
    if (found) cache[e.GetInstanceId()] = Pelorin::Ref<T>(found);
    return found;
  }
  template <class T>
  static T* GetComponentCached(const Pelorin::Component& c) {
    return GetComponentCached<T>(c.GetEntity());
  }
  template <class T>
  static bool TryGetComponentCached(const Pelorin::Entity& e, T*& component) {
    component = GetComponentCached<T>(e);
    return component != nullptr;
  }
  template <class T>
  static bool TryGetComponentCached(const Pelorin::Component& c, T*& component) {
    return TryGetComponentCached<T>(c.GetEntity(), component);
  }

 private:
  // Keyed by instance id rather than address, so a new entity at a reused address never inherits an entry.
  template <class T>
  static std::unordered_map<std::uint64_t, Pelorin::Ref<T>>& Cache() {
    static std::unordered_map<std::uint64_t, Pelorin::Ref<T>> cache;
    return cache;
  }
};

}  // namespace Qorra::Utilities
