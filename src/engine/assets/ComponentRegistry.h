#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// A component class that files may name.
struct ComponentType {
  /// The full dotted name files use ("Qorra.Core.GameStateMachine").
  std::string name;
  std::type_index type;
  const TypeInfo* info;
  /// Adds a new component of this class to an entity.
  Component& (*add)(Entity&);
  /// The component as the class its fields were reflected on.
  void* (*self)(Component&);
};

/// Every component class that registered itself (PELORIN_REGISTER_COMPONENT), by name and by class.
/// Filled by static registration before main; read-only after that.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  bool Register() {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "registered components are default-constructible component classes");
    static_assert(kHasContentName<T>, "give the class its content name with PELORIN_CONTENT_NAME beside it");
    return Add(ComponentType{FullTypeName<T>(), typeid(T), &TypeInfoOf<T>(),
                             [](Entity& e) -> Component& { return e.AddComponent<T>(); },
                             [](Component& c) -> void* { return static_cast<T*>(&c); }});
  }

  /// The class registered under this name, or nullptr.
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  /// The registered class of this very component (its exact class), or nullptr.
  const ComponentType* Of(const Component& component) const { return Find(typeid(component)); }
  /// Every registered class, by name.
  std::vector<const ComponentType*> All() const;

 private:
  bool Add(ComponentType type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
  std::unordered_map<std::type_index, const ComponentType*> _byType;
};

}  // namespace pelorin::engine

#ifndef PELORIN_REGISTRY_CONCAT
#define PELORIN_REGISTRY_CONCAT_(a, b) a##b
#define PELORIN_REGISTRY_CONCAT(a, b) PELORIN_REGISTRY_CONCAT_(a, b)
#endif

/// Registers a component class under its content name (PELORIN_CONTENT_NAME). Use once, in the class's .cpp, at global
/// scope.
#define PELORIN_REGISTER_COMPONENT(Type)                                                                 \
  [[maybe_unused]] static const bool PELORIN_REGISTRY_CONCAT(pelorinRegisteredComponent_, __COUNTER__) = \
      ::pelorin::engine::ComponentRegistry::Instance().Register<Type>()
