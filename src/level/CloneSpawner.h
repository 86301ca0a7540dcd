#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/ISpawner.h"

namespace pelorin::game {

/// Clones a random one of the children it had at start, at its own position, unturned, as its child. The
/// children stay where they are and serve as the templates; later clones are not drawn from.
class CloneSpawner : public SmartScript, public ISpawner {
 public:
  static constexpr const char* kNoChildren = "No children in spawner!";

  /// Takes its direct children as the templates; fails with kNoChildren without any.
  void OnStart() override;
  /// Fails with the random pick's error when no template is left (none at start, or all destroyed).
  engine::Entity* Spawn() override;

  const std::vector<engine::Ref<engine::Entity>>& Prefabs() const { return _prefabs; }

  static void Reflect(engine::TypeBuilder<CloneSpawner>&) {}

 private:
  std::vector<engine::Ref<engine::Entity>> _prefabs;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CloneSpawner, "Qorra.Gameplay.CloneSpawner");
