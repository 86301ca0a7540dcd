#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"
#include "level/ISpawner.h"

namespace pelorin::game {

/// Clones a random template of its list at its own position, unturned, as its child.
class PrefabSpawner : public SmartScript, public ISpawner {
 public:
  /// Fails with the random pick's error when the list is empty.
  engine::Entity* Spawn() override;

  static void Reflect(engine::TypeBuilder<PrefabSpawner>& t) { PELORIN_FIELD(t, _prefabs); }

  /// The templates drawn from, each as likely.
  std::vector<engine::TemplateRef> _prefabs;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PrefabSpawner, "Qorra.PrefabSpawner");
