#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace pelorin::engine {

/// A tween made of tweens and callbacks placed on one timeline. The sequence drives its children (the
/// manager no longer updates them) and may itself delay, loop, ease and be controlled like any tween.
/// Children's start values are read when the sequence's time first reaches them. A child that loops
/// for ever is placed as one loop long.
class Sequence final : public Tween {
 public:
  /// Sequences ease linearly unless told otherwise.
  Sequence();

  /// Places a tween after everything added so far.
  Sequence& Append(const TweenRef& tween);
  /// Places a tween at the start time of the last tween added (so the two run together).
  Sequence& Join(const TweenRef& tween);
  /// Places a tween at a time of the timeline, seconds.
  Sequence& Insert(float at, const TweenRef& tween);
  /// Moves everything later and places a tween at the start.
  Sequence& Prepend(const TweenRef& tween);
  /// Adds an empty stretch after everything added so far.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

  std::size_t ChildCount() const { return _children.size(); }

 protected:
  void Apply(float eased, int loopIndex) override;
  void OnKilled() override;

 private:
  struct Child {
    TweenRef tween;
    float at;
    float span;
  };
  struct Cue {
    float at;
    Callback callback;
  };
  bool Adopt(const TweenRef& tween);
  void Grow(float end);
  /// Moves every child to sequence time `time`; `fire` runs completions and the cues passed.
  void Sweep(double time, bool fire);

  std::vector<Child> _children;
  std::vector<Cue> _cues;
  float _lastInsert = 0.0f;
  double _lastTime = -1.0;
  int _lastLoop = -1;
};

using SequenceRef = std::shared_ptr<Sequence>;

}  // namespace pelorin::engine
