#include "presentation/QAnimation.h"

#include <algorithm>

#include "engine/assets/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/routine/RoutineRunner.h"
#include "framework/QMath.h"
#include "level/HealthSugar.h"
#include "presentation/TweenSettings.h"

namespace pelorin::game {

using engine::FloatRange;
using engine::Routine;

void QAnimation::Reflect(engine::TypeBuilder<QAnimation>& t) {
  PELORIN_FIELD(t, _to);
  PELORIN_FIELD(t, to);
  PELORIN_FIELD(t, _duration);
  PELORIN_FIELD(t, duration);
  PELORIN_FIELD(t, _durationData);
  PELORIN_FIELD(t, _startDelay);
  PELORIN_FIELD(t, startDelay);
  PELORIN_FIELD(t, _delayBetweenYoyo);
  PELORIN_FIELD(t, delayBetweenYoyo);
  PELORIN_FIELD(t, _delayBetweenCycles);
  PELORIN_FIELD(t, delayBetweenCycles);
  PELORIN_FIELD(t, _loops);
  PELORIN_FIELD(t, _isRelative);
  PELORIN_FIELD(t, _destroyOnFinish);
  PELORIN_FIELD(t, _ease);
  PELORIN_FIELD(t, _playMode);
  PELORIN_FIELD(t, _onComplete);
  PELORIN_FIELD(t, curve);
  PELORIN_FIELD(t, _isFrom);
  PELORIN_FIELD(t, _isLocal);
  PELORIN_FIELD(t, isRandomnessSupported);
  PELORIN_FIELD(t, isDurationDataMode);
  PELORIN_FIELD(t, isIncremental);
  PELORIN_FIELD(t, _target);
  PELORIN_FIELD(t, isAdvancedInfoVisible);
  PELORIN_FIELD(t, isOnCompleteVisible);
  PELORIN_FIELD(t, _isPlayingInEditor);
  PELORIN_FIELD(t, isTargetVisibleInEditor);
  PELORIN_FIELD(t, beforePlayPosition);
  PELORIN_FIELD(t, beforePlayRotation);
  PELORIN_FIELD(t, beforePlayScale);
}

float QAnimation::Draw(const FloatRange& range) { return QMath::RandomFloat(engine::Vector2(range.min, range.max)); }

// ---------------------------------------------------------------------------------------------------
// Values.

FloatRange QAnimation::Duration() const {
  if (isDurationDataMode) {
    if (!_loadedDurationData && _durationData.IsSet()) _loadedDurationData = engine::Load(_durationData);
    if (!_loadedDurationData) throw engine::Failure(kNoDurationData);
    return _loadedDurationData->Value();
  }
  return Ranged(_duration, duration);
}

FloatRange QAnimation::To() const { return Ranged(_to, to); }
FloatRange QAnimation::StartDelay() const { return Ranged(_startDelay, startDelay); }
FloatRange QAnimation::DelayBetweenYoyo() const { return Ranged(_delayBetweenYoyo, delayBetweenYoyo); }
FloatRange QAnimation::DelayBetweenCycles() const { return Ranged(_delayBetweenCycles, delayBetweenCycles); }

float QAnimation::CalculatedDuration() {
  if (_calculatedDuration < 0.0f) _calculatedDuration = Draw(Duration());
  return _calculatedDuration;
}

float QAnimation::CalculatedTo() {
  if (_calculatedTo < 0.0f) _calculatedTo = Draw(To());
  return _calculatedTo;
}

engine::Transform& QAnimation::Target() {
  if (!_target) _target = &GetTransform();
  return *_target;
}

float QAnimation::ChainDuration() {
  std::vector<const QAnimation*> path;
  return ChainDuration(path);
}

float QAnimation::ChainDuration(std::vector<const QAnimation*>& path) {
  // Designers may chain animations in a ring (A restarts B, B restarts A); a ring adds each member once.
  path.push_back(this);
  float longest = 0.0f;
  for (const auto& next : _onComplete) {
    if (!next || std::find(path.begin(), path.end(), next.Get()) != path.end()) continue;
    longest = std::max(longest, next->ChainDuration(path));
  }
  path.pop_back();
  return CalculatedDuration() + longest;
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle.

void QAnimation::OnValidate() {
  // Loaded content: before any of it is created or enabled, so that a chained animation that comes
  // alive before its predecessor (an earlier sibling, the parent, earlier on the entity) never plays.
  MakeChainScriptDriven();
}

void QAnimation::OnCreate() {
  // Hierarchies put together in code have no validation step.
  MakeChainScriptDriven();
}

void QAnimation::OnDisable() {
  // Owned routines stop by themselves; a play started while switched off is not owned.
  _playRoutine.Stop();
  _loopRoutine.Stop();
}

void QAnimation::MakeChainScriptDriven() {
  for (const auto& next : _onComplete)
    if (next) next->_playMode = AnimationPlayMode::PlayByScript;
}

void QAnimation::OnEnable() {
  if (_playMode != AnimationPlayMode::PlayOnEnable) return;
  if (_currentTween) _currentTween->Rewind();
  ReInit(true);
  // The tween just built keeps what it was built with; reads from now on draw afresh.
  _calculatedDuration = -1.0f;
  _calculatedTo = -1.0f;
  Play();
}

// ---------------------------------------------------------------------------------------------------
// Operations.

QAnimation& QAnimation::Play() {
  GetEngine().GetLog().Info("Play");
  StartPlayRoutine(false);
  return *this;
}

QAnimation& QAnimation::Play(const engine::Vector3& endPoint, std::function<void()> onComplete) {
  SetEndPoint(endPoint);
  _plays = 0;
  OnReset();
  InitAnimation();
  Play();
  if (onComplete) Completed.Add(std::move(onComplete));
  return *this;
}

QAnimation& QAnimation::Restart() {
  StartPlayRoutine(true);
  return *this;
}

QAnimation* QAnimation::Stop() {
  if (!_currentTween) return nullptr;
  if (Draw(DelayBetweenCycles()) > 0.0f) _loopRoutine.Stop();
  else _currentTween->Pause();
  return this;
}

QAnimation& QAnimation::ReInit(bool killPrevious) {
  _plays = 0;
  OnReset();
  if (killPrevious && _currentTween) _currentTween->Kill();
  InitAnimation();
  return *this;
}

QAnimation& QAnimation::SetTarget(engine::Transform& target) {
  _target = &target;
  OnSetTarget();
  return *this;
}

QAnimation& QAnimation::SetUpdateType(engine::UpdateType type) {
  if (!_currentTween) throw engine::Failure(kNoTweenForUpdateType);
  _currentTween->SetUpdate(type, _currentTween->IsIndependent());
  return *this;
}

QAnimation& QAnimation::SetDuration(float seconds) {
  _isCustomDuration = true;
  _calculatedDuration = seconds;
  return *this;
}

QAnimation& QAnimation::SetEndPoint(const engine::Vector3&) { return *this; }

QAnimation& QAnimation::InitAnimation() {
  if (!_isCustomDuration) _calculatedDuration = -1.0f;
  _currentTween = CreateTween();
  engine::Tween& tween = *_currentTween;
  // Held paused until the play routine starts it, so that a start delay really delays.
  tween.Pause();
  tween.SetRelative(_isRelative);
  tween.SetAutoKill(false);
  if (_ease == engine::Ease::INTERNAL_Custom) tween.SetEase(curve.ToCurve());
  else tween.SetEase(_ease);
  if (_destroyOnFinish && _loops == 1) ScheduleTargetDeath();
  if (isIncremental) tween.SetLoops(-1, engine::LoopType::Incremental);
  return *this;
}

void QAnimation::StartPlayRoutine(bool restart) {
  _playRoutine.Stop();
  _playRoutine = StartRoutine(PlayRoutine(restart));
}

Routine QAnimation::StartRoutine(Routine routine) {
  // Only an inactive target stops a play; a switched-off animation plays too, and as the runner refuses
  // an inactive owner, its routines then run unowned and check after every wait that it still exists.
  return engine::RoutineRunner::Of(GetEngine()).Start(std::move(routine), IsActiveAndEnabled() ? this : nullptr);
}

void QAnimation::RestartChain() {
  // Copy: a chained animation's restart may run callbacks that change this list.
  const std::vector<engine::Ref<QAnimation>> chain = _onComplete;
  for (const auto& next : chain)
    if (next) next->Restart();
}

void QAnimation::ScheduleTargetDeath() {
  HealthSugar::KillSelf(&Target().GetEntity(), CalculatedDuration() + TweenSettings::Current().killDelay);
}

// ---------------------------------------------------------------------------------------------------
// Routines. Disabling or destroying this component stops them where they wait.

Routine QAnimation::PlayRoutine(bool restart) {
  const engine::Ref<QAnimation> self(this);
  const bool firstPlay = _plays == 0;
  if (firstPlay) OnBeforeFirstPlayAndInit();
  OnBeforePlayAndInit();
  if (!Target().GetEntity().IsActiveSelf()) co_return;
  if (firstPlay && HasStartDelay()) {
    co_await Routine::Seconds(Draw(StartDelay()));
    if (!self) co_return;
  }
  if (!_currentTween || _isRelative) InitAnimation();
  if (_plays == 0 && _loops == 1) {
    // Weak handle: the tween may outlive this component, and then its completion must do nothing.
    _currentTween->OnComplete([self = engine::Ref<QAnimation>(this)] {
      if (self) self->RestartChain();
    });
    _currentTween->OnComplete([self = engine::Ref<QAnimation>(this)] {
      if (self) self->Completed.Raise();
    });
  }
  ++_plays;
  if (IsLooped()) {
    _loopRoutine.Stop();
    _loopRoutine = StartRoutine(LoopRoutine());
  } else if (restart) {
    _currentTween->Restart();
  } else {
    _currentTween->Play();
  }
}

Routine QAnimation::LoopRoutine() {
  const engine::Ref<QAnimation> self(this);
  _animationLoops = 0;
  while (_loops == -1 || _animationLoops < _loops) {
    // The tween in hand when the leg starts: a re-initialisation meanwhile must not leave us holding a
    // stale pointer, so each step reads the current tween again.
    if (_currentTween) _currentTween->Restart();
    co_await Routine::Seconds(CalculatedDuration());
    if (!self) co_return;
    co_await Routine::Seconds(Draw(DelayBetweenYoyo()));
    if (!self) co_return;
    OnLoop();
    if (_currentTween) _currentTween->PlayBackwards();
    co_await Routine::Seconds(CalculatedDuration());
    if (!self) co_return;
    _animationLoops += 2;
    if (_animationLoops == _loops && _destroyOnFinish) {
      RestartChain();
      Completed.Raise();
      ScheduleTargetDeath();
    }
    co_await Routine::Seconds(Draw(DelayBetweenCycles()));
    if (!self) co_return;
  }
}

}  // namespace pelorin::game
