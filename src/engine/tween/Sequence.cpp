/*
 * Places tweens and callbacks on a timeline and plays them from the sequence's own progress. The
 * adding methods adopt a tween, record its start and span, and lengthen _duration. During playback
 * Tween::MoveTo calls Apply, which handles loop changes and has Sweep move the children and run
 * the cues. _lastTime tells Sweep its direction and which cues were passed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace pelorin::engine {

Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

bool Sequence::Adopt(const TweenRef& tween) {
  if (!tween || !tween->IsActive() || tween.get() == this) return false;
  if (tween->IsNested()) {
    LogError("A tween can be in one sequence only; this one already is");
    return false;
  }
  // The nested mark bars a second sequence and stops MoveTo from auto-killing the child at its
  // end, so it can be replayed. Clearing _playing makes its own Advance do nothing.
  tween->_nested = true;
  tween->_playing = false;
  return true;
}

void Sequence::Grow(float end) {
  if (end > _duration) _duration = end;
}

Sequence& Sequence::Insert(float at, const TweenRef& tween) {
  if (!IsActive() || !Adopt(tween)) return *this;
  at = std::max(at, 0.0f);
  const float loops = tween->Loops() < 0 ? 1.0f : static_cast<float>(tween->Loops());
  // A child with delay 0.5, duration 1 and 3 loops spans 3.5 seconds.
  const float span = tween->Delay() + tween->Duration() * loops;
  _children.push_back({tween, at, span});
  // Children are kept in start order, so that moving forwards applies the earlier of two tweens of the
  // same value first and the later one reads its start from the earlier one's end.
  std::stable_sort(_children.begin(), _children.end(), [](const Child& a, const Child& b) { return a.at < b.at; });
  _lastInsert = at;
  Grow(at + span);
  return *this;
}

Sequence& Sequence::Append(const TweenRef& tween) { return Insert(_duration, tween); }

// Intervals and callbacks leave _lastInsert alone, so a join after them still starts with the last
// tween.
Sequence& Sequence::Join(const TweenRef& tween) { return Insert(_lastInsert, tween); }

Sequence& Sequence::Prepend(const TweenRef& tween) {
  // These go to Insert before anything is shifted, so a refused tween leaves no gap at the start.
  if (!IsActive() || !tween || tween->IsNested() || !tween->IsActive()) return Insert(0.0f, tween);
  const float loops = tween->Loops() < 0 ? 1.0f : static_cast<float>(tween->Loops());
  const float shift = tween->Delay() + tween->Duration() * loops;
  for (auto& c : _children) c.at += shift;
  for (auto& c : _cues) c.at += shift;
  _duration += shift;
  return Insert(0.0f, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
  Grow(_duration + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(_duration, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (IsActive() && callback) {
    _cues.push_back({std::max(at, 0.0f), std::move(callback)});
    Grow(at);
  }
  return *this;
}

void Sequence::Sweep(double time, bool fire) {
  const bool forwards = time >= _lastTime;
  auto place = [&](Child& c) {
    Tween& t = *c.tween;
    if (!t.IsActive()) return;
    if (t.TargetLost()) {
      t.Kill();
      return;
    }
    // Converts sequence time to the child's time after its delay, held at the end of its span. A
    // child at 2 with delay 0.5 is at 1.5 when the sequence is at 4.
    const double inner = std::min(time - c.at, static_cast<double>(c.span)) - t.Delay();
    // Not reached yet and never started: leave its target alone until it is.
    if (inner < 0.0 && !t.IsStarted()) return;
    // The delay was subtracted above, so it is marked as served.
    t._delayElapsed = t.Delay();
    t.MoveTo(std::max(inner, 0.0), fire && forwards);
  };
  // Going backwards visits later children first, so the earliest tween of a shared value writes
  // last and its start value stands.
  if (forwards)
    for (std::size_t i = 0; i < _children.size(); ++i) place(_children[i]);
  else
    for (std::size_t i = _children.size(); i-- > 0;) place(_children[i]);

  if (forwards && fire) {
    for (std::size_t i = 0; i < _cues.size() && IsActive(); ++i) {
      const Cue& cue = _cues[i];
      // The range excludes _lastTime and includes time, so adjoining forward sweeps do not run a
      // cue twice.
      if (cue.at > _lastTime && cue.at <= time) RunCallbacks({cue.callback});
    }
  }
  _lastTime = time;
}

void Sequence::Apply(float eased, int loopIndex) {
  // Yoyo loops need no reset, since their progress already runs back.
  if (loopIndex != _lastLoop && _lastLoop >= 0 && _loopType != LoopType::Yoyo) {
    // A new loop of a restarting sequence: finish the old one, then start over from nothing.
    if (loopIndex > _lastLoop) Sweep(_duration, true);
    Sweep(0.0, false);
    // Set below 0 so that a cue at time 0 runs again in the new loop.
    _lastTime = -1.0;
  }
  _lastLoop = loopIndex;
  Sweep(static_cast<double>(eased) * _duration, true);
}

void Sequence::OnKilled() {
  for (auto& c : _children) c.tween->Kill();
}

}  // namespace pelorin::engine
