/*
 * Holds the settings and playback state of a tween and turns elapsed time into calls of Apply.
 * Advance uses up the delay and passes the new time to MoveTo, which derives the loop and eased
 * progress, calls Apply, and then handles callbacks and completion. Goto, Complete, Restart and
 * Rewind also go through MoveTo. Callbacks can kill the tween midway, so _active is checked again
 * after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"

namespace pelorin::engine {

Tween::Tween(float duration) : _duration(std::max(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, Easing::DefaultAmplitude(ease)); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  _ease = ease;
  _amplitude = amplitude;
  _period = period;
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  _ease = Ease::INTERNAL_Custom;
  _curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  _delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Negative counts are stored as -1, meaning endless; 0 becomes one loop.
  _loops = loops < 0 ? -1 : std::max(loops, 1);
  _loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  _relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool independent) {
  _updateType = type;
  _independent = independent;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  _id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  _target = std::move(target);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (callback) _onComplete.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (callback) _onUpdate.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (callback) _onKill.push_back(std::move(callback));
  return *this;
}

float Tween::FullDuration() const {
  if (_loops < 0) return std::numeric_limits<float>::infinity();
  return _duration * static_cast<float>(_loops);
}

float Tween::EasedAt(float progress) const {
  if (_ease == Ease::INTERNAL_Custom && _curve) return _curve->Evaluate(progress);
  return Easing::Evaluate(_ease, progress, _amplitude, _period);
}

void Tween::RunCallbacks(const std::vector<Callback>& callbacks) {
  // A callback may add callbacks or kill the tween; walk a copy so neither disturbs the walk.
  const std::vector<Callback> snapshot = callbacks;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const auto& c : snapshot) {
    // A std::exception is logged here so that the callbacks after it still run.
    try {
      c();
    } catch (const std::exception& failure) {
      LogError(std::string("A tween callback failed: ") + failure.what());
    }
  }
}

void Tween::MoveTo(double time, bool fire) {
  if (TargetLost()) {
    Kill();
    return;
  }
  // Startup waits for the first move, so a tween still in its delay has not been started.
  if (!_started) {
    _started = true;
    Startup();
  }
  const double full = FullDuration();
  time = std::clamp(time, 0.0, full);
  _elapsed = time;

  int loop = 0;
  float progress = 1.0f;
  if (_duration > 0.0f) {
    loop = static_cast<int>(std::floor(time / _duration));
    // At the exact end floor gives one loop too many. With duration 1 and 2 loops, time 2 gives
    // loop 2; pulling it back to 1 makes progress 1 instead of 0.
    if (_loops > 0 && loop >= _loops) loop = _loops - 1;
    progress = static_cast<float>((time - loop * static_cast<double>(_duration)) / _duration);
    progress = std::clamp(progress, 0.0f, 1.0f);
  } else {
    // Without a duration there is nothing to divide by, so the tween goes straight to the end of
    // its last loop.
    loop = std::max(_loops, 1) - 1;
  }
  const bool atEnd = _loops > 0 && time >= full;
  _completedLoops = atEnd ? _loops : loop;
  // Odd loops run backwards: with duration 1, time 1.25 is loop 1 at 0.25, which becomes 0.75.
  const bool yoyoBack = _loopType == LoopType::Yoyo && loop % 2 == 1;
  Apply(EasedAt(yoyoBack ? 1.0f - progress : progress), loop);
  if (!_active) return;
  RunCallbacks(_onUpdate);
  if (!_active) return;

  if (atEnd && !_backwards) {
    // Completion runs once for each arrival at the end; moving away clears _complete and allows it
    // again.
    const bool first = !_complete;
    _complete = true;
    _playing = false;
    if (fire && first) {
      RunCallbacks(_onComplete);
      // _complete is tested again because a completion callback may restart the tween, which must
      // then survive.
      if (_active && _autoKill && !_nested && _complete) Kill();
    }
  } else {
    _complete = false;
    if (_backwards && time <= 0.0) _playing = false;
  }
}

void Tween::Advance(float dt) {
  if (!_active || !_playing) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  if (!_backwards && _delayElapsed < _delay) {
    _delayElapsed += dt;
    if (_delayElapsed < _delay) return;
    // The part of the step beyond the delay is kept: delay 0.5 with 0.4 served and a step of 0.3
    // moves the tween by 0.2.
    dt = _delayElapsed - _delay;
    _delayElapsed = _delay;
  }
  MoveTo(_elapsed + (_backwards ? -dt : dt), true);
}

void Tween::Play() {
  if (!_active || _complete) return;
  _playing = true;
}

void Tween::Pause() {
  if (_active) _playing = false;
}

void Tween::Restart(bool includeDelay) {
  if (!_active) return;
  _backwards = false;
  _complete = false;
  _delayElapsed = includeDelay ? 0.0f : _delay;
  // A tween not yet started has nothing to put back, and moving it would run Startup early.
  if (_started) MoveTo(0.0, false);
  _playing = true;
}

void Tween::Rewind(bool includeDelay) {
  if (!_active) return;
  _playing = false;
  _complete = false;
  _backwards = false;
  if (includeDelay) _delayElapsed = 0.0f;
  if (_started) MoveTo(0.0, false);
}

void Tween::PlayBackwards() {
  if (!_active) return;
  _backwards = true;
  _complete = false;
  // Already at the start, there is nothing to play back.
  _playing = _elapsed > 0.0;
}

void Tween::PlayForward() {
  if (!_active) return;
  _backwards = false;
  _playing = !(_loops > 0 && _elapsed >= FullDuration());
}

void Tween::Goto(float time, bool andPlay) {
  if (!_active) return;
  _delayElapsed = _delay;
  // With fire off, jumping to the end marks the tween complete without completion callbacks or
  // auto-kill; update callbacks still run.
  MoveTo(std::max(time, 0.0f), false);
  if (_active) _playing = andPlay && !_complete;
}

void Tween::Complete() {
  // An endless tween has no end to move to.
  if (!_active || _loops < 0) return;
  _backwards = false;
  _delayElapsed = _delay;
  MoveTo(FullDuration(), true);
}

void Tween::Kill(bool complete) {
  if (!_active) return;
  if (complete) {
    Complete();
    // Complete may already have auto-killed the tween; returning keeps the kill callbacks from
    // running twice.
    if (!_active) return;
  }
  // Cleared before the callbacks, so a kill callback that calls Kill again returns at once.
  _active = false;
  _playing = false;
  OnKilled();
  RunCallbacks(_onKill);
}

}  // namespace pelorin::engine
