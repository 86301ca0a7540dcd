#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Switches `_target` on or off each time the player enters its trigger.
class SetActivityOnPlayerEnter : public SmartScript {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<SetActivityOnPlayerEnter>& t) {
    PELORIN_FIELD(t, _activityStateOnPlayerEnter);
    PELORIN_FIELD(t, _target);
  }

  /// The active flag `_target` gets.
  bool _activityStateOnPlayerEnter = false;
  engine::Ref<engine::Entity> _target;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SetActivityOnPlayerEnter, "Qorra.SetActivityOnPlayerEnter");
