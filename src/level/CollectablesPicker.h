#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A trigger that picks up the collectables entering it, each once, for its own entity.
class CollectablesPicker : public SmartScript {
 public:
  /// Raised after each pick, with the picker's own entity.
  engine::Event<engine::Entity*> Picked;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<CollectablesPicker>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CollectablesPicker, "Qorra.Gameplay.CollectablesPicker");
