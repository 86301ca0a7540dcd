#pragma once
#include <memory>

#include "core/GameplaySettings.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "level/Pool.h"
#include "level/PoolMember.h"

namespace pelorin::game {

class FlyingUIIcon;

/// A pooled flying coin. A flight lasts its duration in game time, then punches the icon and, when the
/// settings ask for it, adds `moneyAddPerEach` to the money. A coin handed out again while it still counts
/// as flying (the pool took it back early) cuts that flight short and credits it at once, so no coin's
/// money is lost.
class FlyingUIPoolMember : public PoolMember {
 public:
  static constexpr const char* kPoolTooSmall = "You should increase number of ui coins in pool";

  /// Starts a flight driven by the two tweens; the coin lands after `duration` seconds of game time.
  /// The tweens are this flight's: a later flight kills them.
  void OnStartMove(engine::TweenRef scale, engine::TweenRef move, float duration, FlyingUIIcon* coinIcon,
                   std::shared_ptr<const FlyingUISpawnSettings> settings);

  /// A flight has started and not landed.
  bool IsMoving() const { return _isMoving; }

  /// Pins an interface coin's rect to where its Transform stands.
  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<FlyingUIPoolMember>& t) { t.Base<PoolMember>(); }

 private:
  engine::Routine Flight(float duration, engine::Ref<FlyingUIIcon> coinIcon,
                         std::shared_ptr<const FlyingUISpawnSettings> settings);
  static void Credit(const FlyingUISpawnSettings* settings);

  bool _isMoving = false;
  engine::Routine _cycle;
  engine::TweenRef _scale;
  engine::TweenRef _move;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FlyingUIPoolMember, "Qorra.FlyingUIPoolMember");
