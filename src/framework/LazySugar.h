#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/ComponentQueries.h"

namespace pelorin::game {

/// Scene-wide singletons, found where they are or made on demand.
class LazySugar {
 public:
  static constexpr const char* kDuplicatesMessage =
      "There are more than 1 LazyCreating objects! Please, find the duplicates and remove them.";

  /// The first T on an active entity of the loaded scenes (logging an error when there are several).
  /// When there is none and run-time creation is enabled, a new entity "<Class> [created at runtime]" in
  /// the active scene carries a new T, which is returned; otherwise none.
  template <class T>
  static T* FindLazy() {
    const std::vector<T*> found = ComponentQueries::Finds<T>();
    if (found.size() > 1) engine::LogError(kDuplicatesMessage);
    if (!found.empty()) return found.front();
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || !IsRuntimeCreationEnabled()) return nullptr;
    engine::Entity& entity = engine->ActiveScene().CreateEntity(engine::SimpleTypeName<T>() + " [created at runtime]");
    return &entity.AddComponent<T>();
  }

  /// The same, called on a component.
  template <class T>
  static T* FindLazy(const engine::Component&) {
    return FindLazy<T>();
  }

  /// Whether FindLazy may create a missing singleton (the core settings' switch).
  static bool IsRuntimeCreationEnabled();
};

}  // namespace pelorin::game
