#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"

namespace pelorin::game {

/// The two checks every lookup passes through: a single result and a sequence of results, each either
/// allowed to be missing or required.
class LookupChecks {
 public:
  /// Returns the query's result when present or when it may be missing; otherwise fails with
  /// "Single NOT found <full class name> for <entity name>!".
  template <class T, class Query>
  static T* Single(Query&& query, bool canBeNull, const std::string& entityName) {
    T* result = query();
    if (result || canBeNull) return result;
    throw engine::Failure("Single NOT found " + engine::FullTypeName<T>() + " for " + entityName + "!");
  }

  /// Any sequence the query returns is passed back, an empty one included. Only a query that returns
  /// no sequence at all fails, and only when the result may not be missing.
  template <class T, class Query>
  static std::optional<std::vector<T*>> Many(Query&& query, bool canBeNull, const std::string& entityName) {
    std::optional<std::vector<T*>> result = query();
    if (result || canBeNull) return result;
    throw engine::Failure("Many NOT found " + engine::FullTypeName<T>() + " for " + entityName + "!");
  }
};

}  // namespace pelorin::game
