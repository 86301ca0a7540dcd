#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace pelorin::engine {

class Transform;

/// How a rotation tween turns: the shortest way to the end rotation (Fast), or through the Euler angles
/// as written, so that 720 degrees spin twice (FastBeyond360).
enum class RotateMode { Fast, FastBeyond360 };

/// The tweening library's entry points: every function makes a tween, hands it to the running engine's
/// TweenManager (it plays from the next update) and returns it. Shortcuts on a transform make it the
/// tween's target, so its destruction stops the tween.
class Tweens {
 public:
  /// Any value through a getter and a setter.
  template <class T>
  static TweenerRef<T> To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(end), duration);
    Register(tween);
    return tween;
  }

  static TweenerRef<Vector3> Move(Transform& target, const Vector3& end, float duration);
  static TweenerRef<Vector3> LocalMove(Transform& target, const Vector3& end, float duration);
  /// To Euler angles in degrees, world rotation.
  static TweenRef Rotate(Transform& target, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenRef LocalRotate(Transform& target, const Vector3& euler, float duration,
                              RotateMode mode = RotateMode::Fast);
  /// Local scale, uniform or per axis.
  static TweenerRef<Vector3> Scale(Transform& target, float end, float duration);
  static TweenerRef<Vector3> Scale(Transform& target, const Vector3& end, float duration);
  /// A colour, or only its alpha, through a getter and a setter of the whole colour.
  static TweenerRef<Color> ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                   const Color& end, float duration);
  static TweenerRef<float> Fade(const std::function<Color()>& getter, const std::function<void(const Color&)>& setter,
                                float alpha, float duration);
  /// Hops to `end` in `jumps` arcs of height `power` (world units, along +y).
  static TweenerRef<Vector3> Jump(Transform& target, const Vector3& end, float power, int jumps, float duration,
                                  bool local = false);
  /// Swings away by `punch` and back, `vibrato` swings over the duration, dying out to the start value;
  /// `elasticity` (0..1) is how far each swing goes past the start on the way back.
  static TweenerRef<Vector3> PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                           float elasticity = 1.0f);
  static TweenerRef<Vector3> PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                        float elasticity = 1.0f);
  static TweenerRef<Vector3> PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                           float elasticity = 1.0f);
  /// Jitters around the start value by up to `strength` per axis, `vibrato` shakes a second, each new
  /// direction within `randomness` degrees of the reverse of the last; with `fadeOut` the shakes die
  /// down; with `snapping` positions are whole numbers. Ends back at the start value.
  static TweenerRef<Vector3> ShakePosition(Transform& target, float duration, const Vector3& strength, int vibrato = 10,
                                           float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  static TweenerRef<Vector3> ShakeRotation(Transform& target, float duration, const Vector3& strength, int vibrato = 10,
                                           float randomness = 90.0f, bool fadeOut = true);
  static TweenerRef<Vector3> ShakeScale(Transform& target, float duration, const Vector3& strength, int vibrato = 10,
                                        float randomness = 90.0f, bool fadeOut = true);

  /// An empty sequence to fill.
  static SequenceRef NewSequence();
  /// Calls `call` after `delay` seconds, of real time unless told otherwise. It is a tween: KillAll
  /// stops it, and its handle pauses or kills it.
  static TweenRef DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);

  /// Kills every tween and every delayed call of this library; returns how many.
  static int KillAll(bool complete = false);
  static int Kill(const std::string& id, bool complete = false);
  static int Kill(const Object& target, bool complete = false);

 private:
  static void Register(const TweenRef& tween);
};

}  // namespace pelorin::engine
