/*
 * Resolves a method name on an object into a self pointer and the MethodInfo to invoke with it.
 * Entities share one small built-in table; components use the reflection of their registered
 * class.
 */
#include "engine/assets/MethodBinding.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"

namespace pelorin::engine {

const TypeInfo& EntityMethods() {
  // Filled once, on the first call. `built` is static too, so the reference outlives the lambda.
  static const TypeInfo& info = []() -> const TypeInfo& {
    static TypeInfo built("Pelorin.Entity");
    // self must have been an Entity* when it became a void*, as BindMethod makes sure. An argument
    // that isn't a bool counts as false.
    built.AddMethod(MethodInfo{"SetActive", ArgumentKind::Bool, [](void* self, const PersistentArgument& a) {
                                 static_cast<Entity*>(self)->SetActive(std::holds_alternative<bool>(a) &&
                                                                       std::get<bool>(a));
                               }});
    return built;
  }();
  return info;
}

BoundMethod BindMethod(Object& target, std::string_view name) {
  if (auto* entity = dynamic_cast<Entity*>(&target)) return {entity, EntityMethods().FindMethod(name)};
  if (auto* component = dynamic_cast<Component*>(&target)) {
    if (const ComponentType* type = ComponentRegistry::Instance().Of(*component))
      return {type->self(*component), type->info->FindMethod(name)};
  }
  return {};
}

}  // namespace pelorin::engine
