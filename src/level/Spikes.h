#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A hazard that kills the agent on the first touch, through its trigger or its solid collider alike:
/// the player's blood effect plays where it was touched, the slow motion starts, the impact effect turns
/// on and the player unit takes its hit (the level is lost). Touches after the game has finished, won or
/// lost, and touches of anything not on the player's layer do nothing.
class Spikes : public SmartScript {
 public:
  static constexpr const char* kNoPlayer = "Spikes: no player unit for ";

  /// Kills the agent whose body `other` is.
  void Do(engine::Entity& other);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnContact(const engine::Contact& contact) override;

  static void Reflect(engine::TypeBuilder<Spikes>& t) { PELORIN_FIELD(t, _impactEffect); }

  /// Switched on at the kill.
  engine::Ref<engine::Entity> _impactEffect;

 private:
  void Touched(engine::Entity* other);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Spikes, "Spikes");
