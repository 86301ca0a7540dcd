#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Pulls its object to the player, ever faster, once the player enters its trigger or StartMagnetize is
/// called. The step is per frame tick, whatever the frame's length, and grows by `magnetForceIncrease`
/// each tick; it never carries the object past the player, so the object comes to rest on the player
/// and follows it from then on.
class MagnetizeToPlayer : public SmartScript {
 public:
  /// Starts (or starts again) the pull with the first step, `magnetStartForce`.
  void StartMagnetize() { _magnetForceFactor = magnetStartForce; }
  /// The step of the last frame tick, world units.
  const engine::Vector3& MagnetForce() const { return _magnetForce; }
  bool IsMagnetizing() const { return _magnetForceFactor != 0.0f; }

  void OnStart() override;
  void OnFrameTick() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<MagnetizeToPlayer>& t) {
    PELORIN_FIELD(t, magnetStartForce);
    PELORIN_FIELD(t, magnetForceIncrease);
    t.Method("StartMagnetize", &MagnetizeToPlayer::StartMagnetize);
  }

  /// The first step of the pull, world units.
  float magnetStartForce = 0.1f;
  /// The factor the step grows by each frame tick.
  float magnetForceIncrease = 1.01f;

 private:
  engine::Ref<engine::Transform> _player;
  engine::Vector3 _magnetForce{0.0f};
  /// The current step length, world units; 0 while idle.
  float _magnetForceFactor = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MagnetizeToPlayer, "Qorra.Gameplay.MagnetizeToPlayer");
