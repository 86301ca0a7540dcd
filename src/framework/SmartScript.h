#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "framework/ComponentQueries.h"
#include "framework/LookupChecks.h"

namespace pelorin::game {

/// The base of most game components: the eight lookups, starting from its own entity. Each runs its
/// query on every call (nothing is cached). With `canBeNull` false a missing single result fails with
/// "Single NOT found ..."; sequences always come back, empty when nothing matches.
class SmartScript : public engine::Behaviour {
 public:
  template <class T>
  T* Get(bool canBeNull = true) const {
    return Single<T>([&] { return ComponentQueries::Get<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  std::vector<T*> Gets(bool canBeNull = true) const {
    return Many<T>([&] { return ComponentQueries::Gets<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  T* ChildrenGet(bool canBeNull = true) const {
    return Single<T>([&] { return ComponentQueries::ChildrenGet<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  std::vector<T*> ChildrenGets(bool canBeNull = true) const {
    return Many<T>([&] { return ComponentQueries::ChildrenGets<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  T* ParentGet(bool canBeNull = true) const {
    return Single<T>([&] { return ComponentQueries::ParentGet<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  std::vector<T*> ParentGets(bool canBeNull = true) const {
    return Many<T>([&] { return ComponentQueries::ParentGets<T>(GetEntity()); }, canBeNull);
  }
  template <class T>
  T* Find(bool canBeNull = true) const {
    return Single<T>([] { return ComponentQueries::Find<T>(); }, canBeNull);
  }
  template <class T>
  std::vector<T*> Finds(bool canBeNull = true) const {
    return Many<T>([] { return ComponentQueries::Finds<T>(); }, canBeNull);
  }

 private:
  template <class T, class Q>
  T* Single(Q&& query, bool canBeNull) const {
    return LookupChecks::Single<T>(query, canBeNull, GetName());
  }
  template <class T, class Q>
  std::vector<T*> Many(Q&& query, bool canBeNull) const {
    auto result = LookupChecks::Many<T>([&] { return std::optional<std::vector<T*>>(query()); }, canBeNull, GetName());
    return result ? std::move(*result) : std::vector<T*>{};
  }
};

}  // namespace pelorin::game
