#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace pelorin::game {

/// The base of the publisher's one-per-run behaviours (T is the derived class). Instance() adopts the
/// first active T of the loaded scenes, or else makes one on an entity of its own, named after T, that
/// survives scene loads. An adopted T that was placed in a scene ends with that scene, and the next
/// Instance() looks again.
///
/// The kept instance belongs to the running engine (one of its lookup slots), so a T of an engine that
/// has gone is never handed out.
template <class T>
class VantoroSingleBehaviour : public engine::Behaviour {
 public:
  /// The instance, adopted or made on first use; never none while an engine runs.
  static T& Instance() { return GetInstance(); }

  static T& GetInstance() {
    engine::Engine& engine = *engine::Engine::Current();
    if (const engine::Ref<engine::Object>& kept = engine.LookupCache(Slot())) return *static_cast<T*>(kept.Get());
    T* found = engine.Find<T>();
    if (!found) {
      engine::Entity& entity = engine.Scenes().Persistent().CreateEntity(engine::SimpleTypeName<T>());
      found = &entity.template AddComponent<T>();
    }
    // The slot is taken again: the new T's callbacks may have kept lookups of their own and grown the slots.
    engine.LookupCache(Slot()) = engine::Ref<engine::Object>(static_cast<engine::Object*>(found));
    return *found;
  }

  /// The kept instance, or none before the first Instance() (or after its scene ended).
  static T* instance() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? static_cast<T*>(engine->LookupCache(Slot()).Get()) : nullptr;
  }

 private:
  static std::size_t Slot() {
    static const std::size_t slot = engine::Engine::NewLookupSlot();
    return slot;
  }
};

}  // namespace pelorin::game
