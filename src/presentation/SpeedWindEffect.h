#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace pelorin::game {

/// The wind streaks of speed: its particle system plays during the level, and the whole effect
/// vanishes (its entity is destroyed) when the level finishes, won or lost.
class SpeedWindEffect : public GameStateMachineUser {
 public:
  /// The particle system on this entity, taken at start (none before).
  engine::ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }

  void OnStart() override;
  void OnGameFinish() override;

  static void Reflect(engine::TypeBuilder<SpeedWindEffect>&) {}

 private:
  engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SpeedWindEffect, "SpeedWindEffect");
