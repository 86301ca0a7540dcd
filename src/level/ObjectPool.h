#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A ring of clones of one template, reused strictly in turn: Spawn switches the next clone on, stills
/// its body and moves on, whether or not the clone's previous use has ended. The clone is not moved.
class ObjectPool : public SmartScript {
 public:
  static constexpr const char* kNotInitialized = "Object pool isn't initialized!";

  /// Stores both, destroys the clones of an earlier Init, and makes `size` switched-off clones under the
  /// pool's entity at the template's own world placement.
  void Init(const engine::TemplateRef& prefab, std::int32_t size);
  /// The next clone of the ring, switched on, its velocities zeroed. Fails with kNotInitialized before
  /// Init or without a template; none when the ring is empty (size 0, or every clone destroyed).
  engine::Entity* Spawn();

  /// Clones in the ring.
  std::size_t Size() const { return _reservedObjects.size(); }

  static void Reflect(engine::TypeBuilder<ObjectPool>& t) {
    PELORIN_FIELD(t, _prefab);
    PELORIN_FIELD(t, _size);
  }

  /// What is cloned.
  engine::TemplateRef _prefab;
  /// Clones in the ring.
  std::int32_t _size = 0;

 private:
  // The ring: `_next` is its front; a spawned clone goes straight to the back, which is where the
  // cursor just was.
  std::vector<engine::Ref<engine::Entity>> _reservedObjects;
  std::size_t _next = 0;
  bool _initialized = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ObjectPool, "Qorra.Gameplay.ObjectPool");
