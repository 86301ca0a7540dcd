#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/tween/Tween.h"

namespace pelorin::engine {

class Engine;
class Object;

/// Drives the tweens of one engine: Normal ones in FrameStage::Tweens, Late ones in LateTick, Fixed ones
/// in each PhysicsTick (one physics step each, independent or not), Manual ones in ManualUpdate.
/// Independent tweens count real time. Tweens created during an update first move in the next one.
class TweenManager final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Tweens; }
  explicit TweenManager(Engine& engine) : _engine(engine) {}

  /// The engine's manager, added on first use.
  static TweenManager& Of(Engine& engine);
  /// The manager of the running engine (Engine::Current()).
  static TweenManager& Current();

  /// Takes a new tween in; it plays from the next update.
  void Add(TweenRef tween);
  /// Moves the Manual tweens by dt seconds (unscaledDt for independent ones).
  void ManualUpdate(float dt, float unscaledDt);

  /// Kills every tween, the delayed calls made through Tweens::DelayedCall among them; with
  /// `complete` they first jump to their ends. Returns how many were killed. The engine's own delayed
  /// calls (Engine::Delayed) are not tweens and are left alone.
  int KillAll(bool complete = false);
  /// Kills the tweens with this id / this target.
  int Kill(const std::string& id, bool complete = false);
  int Kill(const Object& target, bool complete = false);
  /// Pauses, plays or restarts the tweens with this id.
  int Pause(const std::string& id);
  int Play(const std::string& id);
  int Restart(const std::string& id);
  /// The live tweens with this id.
  std::vector<TweenRef> TweensById(const std::string& id) const;
  bool IsTweening(const Object& target) const;

  /// Live tweens (sequences' children not counted).
  std::size_t ActiveCount() const;
  std::size_t PlayingCount() const;

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  void Update(UpdateType type, float dt, float unscaledDt);
  template <class F>
  int ForEachLive(F&& f);
  void Compact();

  Engine& _engine;
  std::vector<TweenRef> _tweens;
  int _updating = 0;
};

}  // namespace pelorin::engine
