#pragma once
// Finding the method a persistent call names on its target. Internal to the content pipeline.
#include <string_view>

#include "engine/assets/TypeInfo.h"
#include "engine/core/Object.h"

namespace pelorin::engine {

struct BoundMethod {
  void* self = nullptr;
  const MethodInfo* method = nullptr;
  explicit operator bool() const { return method != nullptr; }
};

/// The methods every entity offers to persistent calls ("SetActive").
const TypeInfo& EntityMethods();

/// The method of that name on an entity (its built-in ones) or on a component of a registered class;
/// empty when there is none.
BoundMethod BindMethod(Object& target, std::string_view name);

}  // namespace pelorin::engine
