#pragma once
#include <optional>

#include "core/GameplaySettings.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"
#include "grabbables/InputToOutputRange.h"
#include "grabbables/WeaponState.h"

namespace pelorin::game {

/// A loose object the hook can pull to the hand and throw: boxes, shurikens, the limbs of throwable
/// enemies. Its entity also carries a Prop hook target and a cable shape; the hand's controller calls
/// Take when the pull starts, OnHooked when it arrives and Drop when it is thrown (and pushes it itself).
///
/// Layers: the hook-target layer, then the temporary layer (GameplaySettings.TempLayerID) from Take until
/// the drop phase of the throw is over (OffCollisionTime seconds of scaled time), so a thrown weapon does
/// not hit the agent that threw it; then the hook-target layer again.
class Weapon : public SmartScript {
 public:
  /// The tuning record of this weapon's type, found at creation; none when the settings have no entry.
  const WeaponParam* Param() const { return _param ? &*_param : nullptr; }
  /// A blocking weapon is an obstacle for the hook's flat-anchor shots.
  bool Block() const { return _block; }
  void SetBlock(bool block) { _block = block; }
  /// A weapon with this set is selected by a press but not re-attached to the cable.
  bool IsDropping() const { return _isDropping; }
  WeaponState State() const { return _state; }
  WeaponType Type() const { return _type; }
  engine::Rigidbody* Body() const { return _rb.Get(); }

  /// Called by the hand's controller when a pull starts: temporary layer, OnTake, state Take.
  virtual void Take();
  /// Called when the weapon is thrown: starts the drop phase and returns at once. After OffCollisionTime
  /// seconds of scaled time the weapon goes back to the hook-target layer, raises OnDrop and enters Drop,
  /// even if it or its entity was switched off meanwhile; if it is destroyed before that, nothing happens.
  virtual void Drop();
  /// Physics on, or frozen (kinematic). Clears Block either way.
  virtual void SetPhysic(bool value);
  /// Shatters into the prepared pieces under `_dust`, pushed apart by a blast that grows with the
  /// weapon's speed; plays the destroy effect and destroys the weapon's entity.
  virtual void BreakIntoPieces();
  /// Called when the pulled weapon reaches the hand; it changes nothing.
  void OnHooked() {}

  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<Weapon>& t);

  /// Raised by Take.
  engine::Event<> OnTake;
  /// Raised at the end of the drop phase.
  engine::Event<> OnDrop;

  /// Multiplies the throw force; a throwable enemy writes its own into its limbs.
  float throwForceFactor = 1.0f;
  /// Which tuning record of GameplaySettings.WeaponParams to use.
  WeaponType _type = WeaponType::None;
  /// Hit effect (shurikens).
  engine::Ref<engine::ParticleSystem> _bloodEffect;
  /// Played where the weapon shatters.
  engine::Ref<engine::ParticleSystem> _destroyEffect;
  /// A thrown box shatters on impact only when set.
  bool _breakIntoPieces = false;
  /// Parent of the prepared piece bodies, switched off until the weapon shatters.
  engine::Ref<engine::Entity> _dust;
  /// Impact speed (world units per second) to the pieces' explosion force.
  InputToOutputRange _weaponVelocityToExplosiveForce;
  /// See Block().
  bool _block = false;

 protected:
  /// The first hook of a derived weapon, at the end of creation.
  virtual void Init() {}
  void SetIsDropping(bool dropping) { _isDropping = dropping; }

  std::optional<WeaponParam> _param;
  engine::Ref<engine::Rigidbody> _rb;
  WeaponState _state = WeaponState::None;

 private:
  static engine::Routine DropPhase(engine::Ref<Weapon> self, float seconds);

  bool _isDropping = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Weapon, "Qorra.Weapon");
