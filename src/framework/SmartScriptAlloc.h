#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/Ref.h"
#include "framework/ComponentQueries.h"

namespace pelorin::game {

/// A component whose lookups remember their result per class, one cache per lookup kind, as long as
/// allocation is enabled (the core settings' switch and this component's own `_isAlloc`). A stored
/// result, a stored none included, is returned without a query. Lookups here are strict by default:
/// a missing result fails with "Component was not found!".
class SmartScriptAlloc : public engine::Behaviour {
 public:
  template <class T>
  T* Get(bool canBeNull = false) {
    return Single<T>(_getCache, canBeNull, [&] { return ComponentQueries::Get<T>(GetEntity()); });
  }
  template <class T>
  std::vector<T*> Gets(bool canBeNull = false) {
    return Many<T>(_getsCache, canBeNull, [&] { return ComponentQueries::Gets<T>(GetEntity()); });
  }
  template <class T>
  T* ParentGet(bool canBeNull = false) {
    return Single<T>(_parentGetCache, canBeNull, [&] { return ComponentQueries::ParentGet<T>(GetEntity()); });
  }
  template <class T>
  std::vector<T*> ParentGets(bool canBeNull = false) {
    return Many<T>(_parentGetsCache, canBeNull, [&] { return ComponentQueries::ParentGets<T>(GetEntity()); });
  }
  template <class T>
  T* ChildrenGet(bool canBeNull = false) {
    return Single<T>(_childrenGetCache, canBeNull, [&] { return ComponentQueries::ChildrenGet<T>(GetEntity()); });
  }
  template <class T>
  std::vector<T*> ChildrenGets(bool canBeNull = false) {
    return Many<T>(_childrenGetsCache, canBeNull, [&] { return ComponentQueries::ChildrenGets<T>(GetEntity()); });
  }
  template <class T>
  T* Find(bool canBeNull = false) {
    return Single<T>(_findCache, canBeNull, [] { return ComponentQueries::Find<T>(); });
  }
  template <class T>
  std::vector<T*> Finds(bool canBeNull = false) {
    return Many<T>(_findsCache, canBeNull, [] { return ComponentQueries::Finds<T>(); });
  }

  /// Allocation is enabled by the core settings and by this component's switch.
  bool IsAllocationEnabled() const;
  /// The next lookup neither reads nor fills a cache.
  SmartScriptAlloc& NoAlloc() {
    _isAlloc = false;
    return *this;
  }
  /// Records that the next lookup may miss (lookups still decide by their own argument).
  SmartScriptAlloc& CanBeNull() {
    _canBeNull = true;
    return *this;
  }

 protected:
  using SingleCache = std::map<std::type_index, engine::Ref<engine::Component>>;
  using ManyCache = std::map<std::type_index, std::vector<engine::Ref<engine::Component>>>;

  std::unique_ptr<SingleCache> _getCache, _parentGetCache, _childrenGetCache, _findCache;
  std::unique_ptr<ManyCache> _getsCache, _parentGetsCache, _childrenGetsCache, _findsCache;
  bool _canBeNull = false;
  bool _isAlloc = true;

 private:
  /// After every lookup, stored or queried, both switches return to their resting values.
  struct ResetAfterLookup {
    SmartScriptAlloc& self;
    ~ResetAfterLookup() {
      self._canBeNull = false;
      self._isAlloc = true;
    }
  };

  template <class T, class Q>
  T* Single(std::unique_ptr<SingleCache>& cache, bool canBeNull, Q&& query) {
    ResetAfterLookup reset{*this};
    const bool alloc = IsAllocationEnabled();
    if (alloc && cache)
      if (auto it = cache->find(typeid(T)); it != cache->end()) return static_cast<T*>(it->second.Get());
    T* result = query();
    if (!result && !canBeNull) throw engine::Failure("Component was not found!");
    if (alloc) {
      if (!cache) cache = std::make_unique<SingleCache>();
      (*cache)[typeid(T)] = engine::Ref<engine::Component>(result);
    }
    return result;
  }

  template <class T, class Q>
  std::vector<T*> Many(std::unique_ptr<ManyCache>& cache, bool canBeNull, Q&& query) {
    ResetAfterLookup reset{*this};
    (void)canBeNull;  // the queries always yield a sequence, so there is nothing to refuse
    const bool alloc = IsAllocationEnabled();
    if (alloc && cache)
      if (auto it = cache->find(typeid(T)); it != cache->end()) {
        std::vector<T*> stored;
        for (const auto& ref : it->second)
          if (ref) stored.push_back(static_cast<T*>(ref.Get()));
        return stored;
      }
    std::vector<T*> result = query();
    if (alloc) {
      if (!cache) cache = std::make_unique<ManyCache>();
      auto& slot = (*cache)[typeid(T)];
      slot.assign(result.begin(), result.end());
    }
    return result;
  }
};

}  // namespace pelorin::game
