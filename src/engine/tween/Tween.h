#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace pelorin::engine {

/// How a looping tween starts its next loop: from the start again, back the way it came, or on from
/// where it ended (the change added once more).
enum class LoopType { Restart, Yoyo, Incremental };

/// Where in the frame a tween moves: with the frame ticks (Normal), after the late ticks (Late), in each
/// physics tick (Fixed), or only when TweenManager::ManualUpdate is called (Manual).
enum class UpdateType { Normal, Late, Fixed, Manual };

/// A tween: a value driven from a start to an end over a duration, or a sequence of such. Created
/// through Tweens (which hands it to the engine's TweenManager) and held as a TweenRef. It plays at once
/// unless paused. Once killed it stays a harmless husk: every control is ignored, IsActive() is false.
///
/// Timeline: `delay` seconds, then `loops` legs of `duration` seconds each (-1 loops for ever; 0 counts
/// as 1). Start values are read when the delay ends. A tween with a target stops, without touching it,
/// as soon as the target is destroyed. Whoever drives a tween (the manager, a sequence) holds it for
/// as long as it drives it, so callbacks may drop every other handle.
class Tween {
 public:
  using Callback = std::function<void()>;

  explicit Tween(float duration);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings; each returns the tween so that they chain.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float amplitude, float period = 0.0f);
  /// Eases with a designer curve over t in [0, 1] (the ease becomes INTERNAL_Custom).
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The end value counts from the start value instead of being absolute.
  Tween& SetRelative(bool relative = true);
  /// Whether the tween is killed when it completes (default true). Keep it off to replay a tween.
  Tween& SetAutoKill(bool autoKill);
  /// `independent`: count real time, whatever the time scale.
  Tween& SetUpdate(UpdateType type, bool independent = false);
  Tween& SetUpdate(bool independent) { return SetUpdate(_updateType, independent); }
  Tween& SetId(std::string id);
  /// The object the tween moves; its destruction stops the tween.
  Tween& SetTarget(Ref<Object> target);
  /// Adds a callback for each completion (every one runs, in the order added).
  Tween& OnComplete(Callback callback);
  /// Adds a callback run after every update that moved the tween.
  Tween& OnUpdate(Callback callback);
  /// Adds a callback run when the tween is killed.
  Tween& OnKill(Callback callback);

  // Control. All of them do nothing once the tween is killed.
  void Play();
  void Pause();
  /// Back to the start (the delay too, unless told otherwise) and playing forwards.
  void Restart(bool includeDelay = true);
  /// Back to the start, paused; no callbacks.
  void Rewind(bool includeDelay = true);
  /// Plays from where it is towards the start; it stops, paused, when it gets there.
  void PlayBackwards();
  void PlayForward();
  /// Stops the tween for good; with `complete`, first moves it to its end and runs its completion.
  void Kill(bool complete = false);
  /// Moves to the end and runs the completion (a tween that loops for ever has no end: nothing happens).
  void Complete();
  /// Moves to a time of the loops' timeline (delay excluded) without running completion callbacks.
  void Goto(float time, bool andPlay = false);

  // Queries.
  bool IsActive() const { return _active; }
  /// Active and playing (waiting out its delay counts as playing).
  bool IsPlaying() const { return _active && _playing; }
  bool IsComplete() const { return _complete; }
  bool IsBackwards() const { return _backwards; }
  float Duration() const { return _duration; }
  /// All loops, without the delay; infinity for endless loops.
  float FullDuration() const;
  float Elapsed() const { return _elapsed; }
  float Delay() const { return _delay; }
  int Loops() const { return _loops; }
  int CompletedLoops() const { return _completedLoops; }
  const std::string& Id() const { return _id; }
  UpdateType GetUpdateType() const { return _updateType; }
  bool IsIndependent() const { return _independent; }
  Ease GetEase() const { return _ease; }
  bool HasTarget(const Object& target) const { return _target.IsSet() && _target.Control() == target.Control(); }
  /// Part of a sequence, which drives it instead of the manager.
  bool IsNested() const { return _nested; }

  /// Advances by dt seconds; called by the manager (or a sequence) once per update.
  void Advance(float dt);

 protected:
  /// Reads start values; runs once, when the tween first moves after its delay.
  virtual void Startup() {}
  /// Sets the value for eased progress `eased` of loop `loopIndex` (0-based).
  virtual void Apply(float eased, int loopIndex) = 0;
  /// Runs when the tween is killed, before its kill callbacks; sequences kill their children here.
  virtual void OnKilled() {}
  bool IsRelative() const { return _relative; }
  bool IsIncremental() const { return _loopType == LoopType::Incremental; }
  void MarkStarted() { _started = true; }
  bool IsStarted() const { return _started; }
  /// Whether the target is set and gone; such a tween must not be applied.
  bool TargetLost() const { return _target.IsSet() && !_target; }
  void RunCallbacks(const std::vector<Callback>& callbacks);

 private:
  friend class Sequence;
  /// Moves to `time` of the loops' timeline; `fire` runs completion callbacks when the end is reached.
  void MoveTo(double time, bool fire);
  float EasedAt(float progress) const;

  float _duration;
  float _delay = 0.0f;
  float _delayElapsed = 0.0f;
  double _elapsed = 0.0;
  int _loops = 1;
  int _completedLoops = 0;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::Unset;
  float _amplitude = 1.0f;
  float _period = 0.0f;
  std::optional<AnimationCurve> _curve;
  UpdateType _updateType = UpdateType::Normal;
  bool _independent = false;
  bool _relative = false;
  bool _autoKill = true;
  bool _active = true;
  bool _playing = true;
  bool _backwards = false;
  bool _complete = false;
  bool _started = false;
  bool _nested = false;
  std::string _id;
  Ref<Object> _target;
  std::vector<Callback> _onComplete;
  std::vector<Callback> _onUpdate;
  std::vector<Callback> _onKill;
};

using TweenRef = std::shared_ptr<Tween>;

}  // namespace pelorin::engine
