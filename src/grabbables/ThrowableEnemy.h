#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"
#include "grabbables/Weapon.h"

namespace pelorin::game {

/// The root of a ragdoll enemy whose limbs are weapons. While alive the body twitches with random
/// pushes; the first pull on any limb makes the whole body go limp and turns the impact effect on; when a
/// thrown limb ends its drop phase the enemy counts as killed (for good), and a little later its skin
/// fades to the death colour. There is no health: the throw alone kills.
class ThrowableEnemy : public SmartScript {
 public:
  /// True once a thrown limb has ended its drop phase; never false again.
  bool IsKilled() const { return _isKilled; }

  /// Any limb was grabbed: every part becomes non-kinematic and moves to the temporary layer (so the
  /// body hanging at the hand passes through the agent), and the impact effect turns on. The parts are
  /// back on the hook-target layer when a thrown limb ends its drop phase.
  void OnTake();

  /// Writes `_throwFactor` into every limb and lets hooked limbs turn freely.
  void OnValidate() override;
  /// Collects the parts, subscribes to every limb and starts twitching.
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<ThrowableEnemy>& t);

  /// Copied into throwForceFactor of every limb when the template is loaded.
  float _throwFactor = 1.0f;
  /// Switched on when the body is first pulled.
  engine::Ref<engine::Entity> _impact;
  /// Range of each component of a random push, newtons.
  engine::FloatRange _randomForcesAmplitude{-1.0f, 1.0f};
  /// Range of the pause between pushes, seconds of scaled time.
  engine::FloatRange _delayBetweensShakes{0.5f, 1.0f};
  /// Range of each component of a random twist, newton metres.
  engine::FloatRange _randomTorqueAmplitude{-1.0f, 1.0f};
  /// Pause between being killed and the colour fade, seconds.
  float _animateColorsDelay = 0.5f;
  /// The colour the skin fades to.
  engine::Color _deathMaterial{0.5f, 0.5f, 0.5f, 1.0f};
  /// Length of the fade, seconds.
  float _deathColorDuration = 1.0f;

 private:
  static engine::Routine Shaking(engine::Ref<ThrowableEnemy> self);
  static engine::Routine ColorToGray(engine::Ref<ThrowableEnemy> self);
  void OnPartDropped();
  void SetPartsLayer(int layer);

  bool _isKilled = false;
  std::vector<engine::Ref<Weapon>> _weapons;
  std::vector<engine::Ref<engine::Rigidbody>> _rbs;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ThrowableEnemy, "Qorra.Qorra.ThrowableEnemy");
