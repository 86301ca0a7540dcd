/*
 * Builds ready-made tweens that move, turn, scale, punch and shake transforms or change colours,
 * along with sequences and delayed calls. The transform builders supply a getter and a setter over
 * a raw Transform pointer and pass through Make, which ties the tween to its target. Jumps,
 * punches and shakes also install a path that computes the value from the start and the progress,
 * with a linear ease because the path shapes the motion itself. Sequences and delayed calls are
 * handed to the current engine's manager through Register, so an engine must be running.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace pelorin::engine {

namespace {

// A delayed call's body: a tween that moves nothing and completes after its duration.
class IntervalTween final : public Tween {
 public:
  explicit IntervalTween(float duration) : Tween(duration) {}

 protected:
  void Apply(float, int) override {}
};

// The accessors passed in capture a bare Transform pointer, which does not keep the transform
// alive. Setting the target is what stops the tween once the transform is destroyed, before those
// accessors would use a dangling pointer.
template <class T>
TweenerRef<T> Make(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                   Transform& target) {
  auto tween = Tweens::To<T>(std::move(getter), std::move(setter), std::move(end), duration);
  tween->SetTarget(Ref<Object>(&target));
  return tween;
}

// The choice between local and world space is made once, when the tween is built. PositionSetter
// must be given the same flag, or values read in one space would be written in the other.
std::function<Vector3()> PositionGetter(Transform* t, bool local) {
  if (local) return [t] { return t->GetLocalPosition(); };
  return [t] { return t->GetPosition(); };
}

std::function<void(const Vector3&)> PositionSetter(Transform* t, bool local) {
  if (local) return [t](const Vector3& v) { t->SetLocalPosition(v); };
  return [t](const Vector3& v) { t->SetPosition(v); };
}

// Returns the untyped TweenRef because the two modes tween different value types, Euler angles or
// quaternions.
TweenRef MakeRotation(Transform& target, const Vector3& euler, float duration, RotateMode mode, bool local) {
  Transform* t = &target;
  if (mode == RotateMode::FastBeyond360) {
    // Through the angles themselves: the end is taken as written, never reduced to the nearest turn.
    auto get = local ? std::function<Vector3()>([t] { return t->GetLocalEulerAngles(); })
                     : std::function<Vector3()>([t] { return t->GetEulerAngles(); });
    auto set = local ? std::function<void(const Vector3&)>([t](const Vector3& v) { t->SetLocalEulerAngles(v); })
                     : std::function<void(const Vector3&)>([t](const Vector3& v) { t->SetEulerAngles(v); });
    return Make<Vector3>(std::move(get), std::move(set), euler, duration, target);
  }
  auto get = local ? std::function<Quaternion()>([t] { return t->GetLocalRotation(); })
                   : std::function<Quaternion()>([t] { return t->GetRotation(); });
  auto set = local ? std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetLocalRotation(q); })
                   : std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetRotation(q); });
  // Quaternions interpolate along the shorter arc, so the written angle does not set the
  // direction: from 0 to 270 degrees about one axis turns 90 degrees the other way, and an end of
  // 360 does not turn at all. Full turns need the angle branch above.
  return Make<Quaternion>(std::move(get), std::move(set), EulerToQuaternion(euler), duration, target);
}

// Offset of a punch at eased progress t: swings of a sine that dies out linearly; the swings back past
// the start are scaled by the elasticity.
Vector3 PunchOffset(const Vector3& punch, float t, int vibrato, float elasticity) {
  // Past the end the factor 1 - t would turn negative and start the swing again, so an
  // overshooting ease gets no offset.
  if (t >= 1.0f) return Vector3(0.0f);
  // vibrato counts half swings. With 10 of them, t = 0.05 gives a sine of 1 and an offset of 0.95
  // times the punch; t = 0.15 gives -1, which an elasticity of 0.5 turns into -0.425 times the
  // punch. With 1 the value goes out and returns without crossing the start.
  float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
  if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return punch * (wave * (1.0f - t));
}

TweenerRef<Vector3> MakePunch(Transform& target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                              const Vector3& punch, float duration, int vibrato, float elasticity) {
  auto tween = Make<Vector3>(std::move(get), std::move(set), Vector3(0.0f), duration, target);
  // A relative end of zero makes the end equal to the start. Incremental loops then add no change,
  // so each punch begins from the same value; an absolute zero would shift later loops to the
  // origin.
  tween->SetRelative(true);
  tween->SetPath([punch, vibrato, elasticity](const Vector3& start, const Vector3&, float t) {
    return start + PunchOffset(punch, t, vibrato, elasticity);
  });
  tween->SetEase(Ease::Linear);
  return tween;
}

Vector3 RandomUnit(Random& random) {
  for (;;) {
    const Vector3 v(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1));
    const float len = glm::length(v);
    // The lower limit keeps the division away from a zero-length vector. Rejected draws still
    // consume numbers from the generator, so the amount used per call varies.
    if (len > 1e-3f && len <= 1.0f) return v / len;
  }
}

// The shake's stops, drawn once: offsets from the start, the last one back at zero.
std::vector<Vector3> ShakeStops(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  Random& random = Random::Global();
  // vibrato is stops per second here: 10 over 0.5 seconds gives 5 stops, plus the closing zero.
  // The minimum of 2 keeps very short shakes moving and guarantees the path a pair of stops to
  // blend.
  const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  std::vector<Vector3> stops;
  stops.reserve(static_cast<std::size_t>(count) + 1);
  Vector3 direction = RandomUnit(random);
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      // Turn the reverse of the last direction by up to `randomness` degrees about a random axis.
      Vector3 axis = glm::cross(direction, RandomUnit(random));
      // A random vector nearly parallel to the direction gives a cross product too short to
      // normalize, so a fixed vector takes its place.
      if (glm::length(axis) < 1e-3f) axis = glm::cross(direction, Vector3(0, 1, 0.5f));
      const float angle = glm::radians(random.Range(0.0f, std::clamp(randomness, 0.0f, 180.0f)));
      // The axis is perpendicular to the direction, so the turn is exactly the drawn angle. A
      // randomness of 0 swings back and forth along one line, while 180 allows anything up to the
      // same direction again.
      direction = glm::angleAxis(angle, glm::normalize(axis)) * -direction;
    }
    // With 5 stops the factors are 1, 0.8, 0.6, 0.4 and 0.2. The strength is multiplied per
    // component, so a zero there keeps that axis still.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    stops.push_back(direction * strength * fade);
  }
  stops.push_back(Vector3(0.0f));
  return stops;
}

TweenerRef<Vector3> MakeShake(Transform& target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                              float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
                              bool fadeOut) {
  auto tween = Make<Vector3>(std::move(get), std::move(set), Vector3(0.0f), duration, target);
  tween->SetRelative(true);
  // The stops are drawn when the tween is built, so its loops repeat the same shake. Copies of the
  // path function share the one immutable list.
  auto stops =
      std::make_shared<const std::vector<Vector3>>(ShakeStops(duration, strength, vibrato, randomness, fadeOut));
  tween->SetPath([stops, snapping](const Vector3& start, const Vector3&, float t) {
    const auto& s = *stops;
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(s.size() - 1);
    // The cap keeps i + 1 inside the list at t = 1. With 6 entries, t = 0.5 gives 2.5, halfway
    // between entries 2 and 3; t = 1 gives i = 4 with a blend of 1, which is the closing zero.
    const std::size_t i = std::min(static_cast<std::size_t>(at), s.size() - 2);
    const Vector3 v = start + TweenMath::Lerp(s[i], s[i + 1], at - static_cast<float>(i));
    // Rounds the resulting value, not just the offset, to whole units.
    return snapping ? glm::round(v) : v;
  });
  tween->SetEase(Ease::Linear);
  return tween;
}

}  // namespace

void Tweens::Register(const TweenRef& tween) { TweenManager::Current().Add(tween); }

TweenerRef<Vector3> Tweens::Move(Transform& target, const Vector3& end, float duration) {
  return Make<Vector3>(PositionGetter(&target, false), PositionSetter(&target, false), end, duration, target);
}

TweenerRef<Vector3> Tweens::LocalMove(Transform& target, const Vector3& end, float duration) {
  return Make<Vector3>(PositionGetter(&target, true), PositionSetter(&target, true), end, duration, target);
}

TweenRef Tweens::Rotate(Transform& target, const Vector3& euler, float duration, RotateMode mode) {
  return MakeRotation(target, euler, duration, mode, false);
}

TweenRef Tweens::LocalRotate(Transform& target, const Vector3& euler, float duration, RotateMode mode) {
  return MakeRotation(target, euler, duration, mode, true);
}

TweenerRef<Vector3> Tweens::Scale(Transform& target, float end, float duration) {
  return Scale(target, Vector3(end), duration);
}

TweenerRef<Vector3> Tweens::Scale(Transform& target, const Vector3& end, float duration) {
  Transform* t = &target;
  return Make<Vector3>([t] { return t->GetLocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end,
                       duration, target);
}

TweenerRef<Color> Tweens::ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                  const Color& end, float duration) {
  // No target is set here or in Fade, so whatever the getter and setter refer to must outlive the
  // tween unless the caller sets one.
  return To<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenerRef<float> Tweens::Fade(const std::function<Color()>& getter, const std::function<void(const Color&)>& setter,
                               float alpha, float duration) {
  auto get = [getter] { return getter().a; };
  // Reads the colour afresh on each step and replaces only its alpha, so red, green and blue
  // changes made meanwhile by other code are kept.
  auto set = [getter, setter](const float& a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(std::move(get), std::move(set), alpha, duration);
}

TweenerRef<Vector3> Tweens::Jump(Transform& target, const Vector3& end, float power, int jumps, float duration,
                                 bool local) {
  auto tween = Make<Vector3>(PositionGetter(&target, local), PositionSetter(&target, local), end, duration, target);
  const int count = std::max(jumps, 1);
  tween->SetPath([power, count](const Vector3& start, const Vector3& finish, float t) {
    float hop = 0.0f;
    // Outside the open range there is no hop, so both ends lie exactly on the straight line and an
    // overshooting ease follows it on.
    if (t > 0.0f && t < 1.0f) {
      const float scaled = t * static_cast<float>(count);
      const float u = scaled - std::floor(scaled);
      // A parabola that is 0 at both ends of a hop and 1 in its middle, which makes power the
      // hop's height. With 2 jumps, t = 0.25 gives u = 0.5 and the full height, and t = 0.5 gives
      // u = 0, the landing between them.
      hop = 4.0f * u * (1.0f - u);
    }
    Vector3 p = TweenMath::Lerp(start, finish, t);
    p.y += power * hop;
    return p;
  });
  tween->SetEase(Ease::Linear);
  return tween;
}

// Works on the local position, so the punch is measured in the parent's space and the object still
// follows a moving parent. The resting position is read when the tween starts, and the punch
// returns there.
TweenerRef<Vector3> Tweens::PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
  return MakePunch(target, PositionGetter(&target, true), PositionSetter(&target, true), punch, duration, vibrato,
                   elasticity);
}

TweenerRef<Vector3> Tweens::PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato,
                                       float elasticity) {
  Transform* t = &target;
  return MakePunch(
      target, [t] { return t->GetLocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration,
      vibrato, elasticity);
}

// Adds the offset to the Euler angles one by one instead of composing rotations.
TweenerRef<Vector3> Tweens::PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
  Transform* t = &target;
  return MakePunch(
      target, [t] { return t->GetLocalEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, punch,
      duration, vibrato, elasticity);
}

TweenerRef<Vector3> Tweens::ShakePosition(Transform& target, float duration, const Vector3& strength, int vibrato,
                                          float randomness, bool snapping, bool fadeOut) {
  return MakeShake(target, PositionGetter(&target, true), PositionSetter(&target, true), duration, strength, vibrato,
                   randomness, snapping, fadeOut);
}

TweenerRef<Vector3> Tweens::ShakeRotation(Transform& target, float duration, const Vector3& strength, int vibrato,
                                          float randomness, bool fadeOut) {
  Transform* t = &target;
  return MakeShake(
      target, [t] { return t->GetLocalEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, duration,
      strength, vibrato, randomness, false, fadeOut);
}

TweenerRef<Vector3> Tweens::ShakeScale(Transform& target, float duration, const Vector3& strength, int vibrato,
                                       float randomness, bool fadeOut) {
  Transform* t = &target;
  return MakeShake(
      target, [t] { return t->GetLocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, duration, strength,
      vibrato, randomness, false, fadeOut);
}

SequenceRef Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  // Registered while still empty; tweens that become part of it are then driven by the sequence,
  // and the manager skips them.
  Register(sequence);
  return sequence;
}

TweenRef Tweens::DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  // The delay is passed as the duration, not through SetDelay, so the wait shows up in Elapsed().
  // Killing the tween drops the call, unless it is killed with complete set, which runs the call
  // early.
  auto tween = std::make_shared<IntervalTween>(delay);
  tween->SetEase(Ease::Linear).SetUpdate(UpdateType::Normal, ignoreTimeScale).OnComplete(std::move(call));
  Register(tween);
  return tween;
}

int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
int Tweens::Kill(const std::string& id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Current().Kill(target, complete); }

}  // namespace pelorin::engine
