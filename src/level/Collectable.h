#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"
#include "level/ICollectable.h"

namespace pelorin::game {

/// A collectable with the pick-up protocol: it is picked once, then removed after its lifetime, and the
/// class below decides what the pick gives.
class Collectable : public SmartScript, public ICollectable {
 public:
  static constexpr const char* kAlreadyPicked = "Already picked!";

  bool IsPicked() const override { return _isPicked; }
  /// Fails with kAlreadyPicked on a picked collectable; otherwise marks it picked, schedules the removal
  /// of its entity `_lifeTimeAfterPick` seconds of game time later (none for a negative lifetime; a
  /// Health on it is killed instead) and calls OnPick.
  void Pick(engine::Entity* owner) override;

  static void Reflect(engine::TypeBuilder<Collectable>& t) { PELORIN_FIELD(t, _lifeTimeAfterPick); }

  /// Seconds of game time between the pick and the removal; negative keeps the collectable.
  float _lifeTimeAfterPick = 1.0f;

 protected:
  /// What the pick gives `owner` (may be none).
  virtual void OnPick(engine::Entity* owner) = 0;
  /// For pick paths of their own that bypass Pick: from then on the collectable counts as picked.
  void MarkPicked() { _isPicked = true; }

 private:
  bool _isPicked = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Collectable, "Qorra.Gameplay.Collectable");
