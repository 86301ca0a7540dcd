#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/SmartScript.h"
#include "presentation/AnimationPlayMode.h"
#include "presentation/DesignerCurve.h"
#include "presentation/DurationData.h"

namespace pelorin::game {

/// The base of the designer animations: turns a target value, a duration, a start delay, a loop count,
/// an ease and optional randomness into one tween of its target, plays it on enable or on request,
/// loops it as a ping-pong with pauses (in a routine, not in the tween), chains the animations of
/// `_onComplete` when it completes and can kill its target afterwards.
///
/// Ranged values: each of to, duration, start delay and the two loop pauses exists as a range (the
/// underscored field) and as a plain number; `isRandomnessSupported` picks the range and a value is
/// drawn uniformly from it, otherwise the plain number is used.
///
/// The tween is built paused: the play routine starts it, after the start delay of a first play.
class QAnimation : public SmartScript {
 public:
  static constexpr const char* kNoDurationData = "No duration data provided!";
  static constexpr const char* kNoTweenForUpdateType = "Cant set update type for tween if CurrentTween = null";

  /// Raised when a play of a one-leg animation completes, or when a looped one with `_destroyOnFinish`
  /// has played exactly `_loops` legs.
  engine::Event<> Completed;

  // Ranges in force (plain values as ranges of width zero unless randomness is on).
  /// From the DurationData asset in duration-data mode (failing with kNoDurationData without one).
  engine::FloatRange Duration() const;
  engine::FloatRange To() const;
  engine::FloatRange StartDelay() const;
  engine::FloatRange DelayBetweenYoyo() const;
  engine::FloatRange DelayBetweenCycles() const;
  /// The drawn duration, cached; a negative cache draws again from Duration().
  float CalculatedDuration();
  /// The drawn target value, cached; a negative cache draws again on every read.
  float CalculatedTo();
  bool HasStartDelay() const { return !(StartDelay() == engine::FloatRange{0.0f, 0.0f}); }
  bool IsLooped() const { return _loops > 1 || _loops == -1; }
  /// The current tween exists and is playing.
  bool IsPlaying() const { return _currentTween && _currentTween->IsPlaying(); }
  /// What is animated: `_target`, or the own transform (remembered) when it is empty.
  engine::Transform& Target();
  const engine::TweenRef& CurrentTween() const { return _currentTween; }
  engine::Ease GetEase() const { return _ease; }
  /// CalculatedDuration plus the longest ChainDuration among the chained animations.
  float ChainDuration();
  AnimationPlayMode GetPlayMode() const { return _playMode; }
  void SetPlayMode(AnimationPlayMode mode) { _playMode = mode; }
  /// Plays since the last reset.
  int Plays() const { return _plays; }
  /// Gives duration-data mode its asset directly (code-built animations); files name it instead.
  void SetDurationData(std::shared_ptr<const DurationData> data) { _loadedDurationData = std::move(data); }

  /// Writes "Play" to the log and (re)starts the play routine, which plays the current tween. Only an
  /// inactive target entity stops it; this component being switched off does not.
  QAnimation& Play();
  /// SetEndPoint, reset, a fresh tween, Play; the action (if any) is added to Completed.
  QAnimation& Play(const engine::Vector3& endPoint, std::function<void()> onComplete = {});
  /// Like Play, but the tween restarts from its beginning.
  QAnimation& Restart();
  /// Stops the looping routine when a cycle pause drawn now is above 0 (the tween runs on), else pauses
  /// the tween. None without a current tween.
  QAnimation* Stop();
  /// Resets the play count, optionally kills the current tween, and builds a new one.
  QAnimation& ReInit(bool killPrevious);
  QAnimation& SetTarget(engine::Transform& target);
  /// Fails with kNoTweenForUpdateType before a tween exists.
  QAnimation& SetUpdateType(engine::UpdateType type);
  /// Fixes the duration: later initialisations keep it instead of drawing one.
  QAnimation& SetDuration(float seconds);
  /// Where the animation heads; the base ignores it.
  virtual QAnimation& SetEndPoint(const engine::Vector3& position);
  /// Builds the tween (CreateTween), with relative mode, no auto-kill, the ease, the target's scheduled
  /// death and incremental looping as set.
  QAnimation& InitAnimation();
  void ToggleTargetVisibility() { isTargetVisibleInEditor = !isTargetVisibleInEditor; }

  /// Makes the chained animations script-driven, before anything loaded with them is created.
  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<QAnimation>& t);

  // Designer values.
  /// Target value (distance, angle, scale, alpha or punch strength, by kind).
  engine::FloatRange _to{1.0f, 1.0f};
  float to = 1.0f;
  /// Seconds.
  engine::FloatRange _duration{0.5f, 0.5f};
  float duration = 0.5f;
  /// The shared duration range of duration-data mode.
  engine::AssetRef<DurationData> _durationData;
  /// Seconds before the first play after a reset.
  engine::FloatRange _startDelay{0.0f, 0.0f};
  float startDelay = 0.0f;
  /// Seconds between the forward and the backward leg of a looped animation.
  engine::FloatRange _delayBetweenYoyo{0.0f, 0.0f};
  float delayBetweenYoyo = 0.0f;
  /// Seconds after each backward leg.
  engine::FloatRange _delayBetweenCycles{0.0f, 0.0f};
  float delayBetweenCycles = 0.0f;
  /// Legs: 1 plays once, -1 for ever, above 1 counts forward and backward legs together.
  std::int32_t _loops = 1;
  /// The end value counts from the start value.
  bool _isRelative = false;
  /// Kill the target entity after the animation.
  bool _destroyOnFinish = false;
  engine::Ease _ease = engine::Ease::InOutSine;
  AnimationPlayMode _playMode = AnimationPlayMode::PlayOnEnable;
  /// Restarted when this one completes; made script-driven when loaded (or at creation, built in code).
  std::vector<engine::Ref<QAnimation>> _onComplete;
  /// The ease when `_ease` is INTERNAL_Custom.
  DesignerCurve curve;
  /// Scale and fade: run from the target value to the current one.
  bool _isFrom = false;
  /// Movement, rotation and jump: tween local values.
  bool _isLocal = false;
  bool isRandomnessSupported = false;
  bool isDurationDataMode = false;
  /// Loop the tween for ever in incremental mode.
  bool isIncremental = false;
  /// What is animated; the own transform when empty.
  engine::Ref<engine::Transform> _target;

  // Editor state, kept so files round-trip; it does nothing in play.
  bool isAdvancedInfoVisible = true;
  bool isOnCompleteVisible = false;
  bool _isPlayingInEditor = false;
  bool isTargetVisibleInEditor = false;
  engine::Vector3 beforePlayPosition{0.0f};
  engine::Vector3 beforePlayRotation{0.0f};
  engine::Vector3 beforePlayScale{1.0f};

 protected:
  /// Builds the tween of this kind of animation (duration CalculatedDuration, target Target).
  virtual engine::TweenRef CreateTween() = 0;
  /// Before each backward leg of a looped play.
  virtual void OnLoop() {}
  /// When the play count is reset.
  virtual void OnReset() {}
  /// At the start of every play.
  virtual void OnBeforePlayAndInit() {}
  /// At the start of a first play after a reset, before OnBeforePlayAndInit.
  virtual void OnBeforeFirstPlayAndInit() {}
  /// After SetTarget.
  virtual void OnSetTarget() {}

  /// A uniform draw from a range (both ends included).
  static float Draw(const engine::FloatRange& range);
  /// The range in force: the designer's range with randomness, else the plain value.
  engine::FloatRange Ranged(const engine::FloatRange& range, float plain) const {
    return isRandomnessSupported ? range : engine::FloatRange{plain, plain};
  }

  float _calculatedDuration = -1.0f;
  bool _isCustomDuration = false;
  float _calculatedTo = -1.0f;

 private:
  engine::Routine PlayRoutine(bool restart);
  engine::Routine LoopRoutine();
  void StartPlayRoutine(bool restart);
  /// Owned by this component while it is active and enabled, unowned otherwise.
  engine::Routine StartRoutine(engine::Routine routine);
  void MakeChainScriptDriven();
  void RestartChain();
  void ScheduleTargetDeath();
  float ChainDuration(std::vector<const QAnimation*>& path);

  engine::TweenRef _currentTween;
  engine::Routine _loopRoutine;
  engine::Routine _playRoutine;
  int _animationLoops = 0;
  int _plays = 0;
  mutable std::shared_ptr<const DurationData> _loadedDurationData;
};

}  // namespace pelorin::game
