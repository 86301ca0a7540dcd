/*
 * Keeps the keys of a curve in time order and interpolates between them. The constructor,
 * AfterRead and AddKey each maintain that order, and Evaluate depends on it for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"

namespace pelorin::engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
  PELORIN_FIELD(t, time);
  PELORIN_FIELD(t, value);
  PELORIN_FIELD(t, inTangent);
  PELORIN_FIELD(t, outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortKeys(); }

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
  t.Field("keys", &AnimationCurve::_keys);
  // Evaluate searches the keys by time, so keys written out of order are put in order as they are read.
  t.AfterRead(&AnimationCurve::SortKeys);
}

void AnimationCurve::SortKeys() {
  // The stable sort leaves keys with equal times in the order given, which decides the values on
  // the two sides of a jump.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time have no slope, so 0 avoids the division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // upper_bound places a new key after those with the same time, matching the stable sort.
  auto at =
      std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // A finite time that passes the checks above lies strictly between the first and last keys, so
  // next is neither begin nor end.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // For EaseInOut(0, 0, 2, 10) at time 0.5, u is 0.25 and the weight of b is 0.15625, giving
  // 1.5625.
  const float u = (time - a.time) / span;
  const float u2 = u * u, u3 = u2 * u;
  // Hermite basis; the tangents are slopes per unit of time, so they scale with the segment's span.
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent + (-2 * u3 + 3 * u2) * b.value +
         (u3 - u2) * span * b.inTangent;
}

}  // namespace pelorin::engine
