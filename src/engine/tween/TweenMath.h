#pragma once
#include "engine/core/Math.h"

namespace pelorin::engine::TweenMath {

// The arithmetic a tweened value needs: unclamped interpolation (back and elastic eases overshoot),
// and adding or removing a change for relative ends and incremental loops.

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
/// Along the shorter arc.
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }

template <class T>
T Add(const T& a, const T& b) {
  return a + b;
}
inline Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
/// A relative rotation turns further from the start.
inline Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }

/// `a` with the change from `from` to `to` applied `times` times.
template <class T>
T AddChange(const T& a, const T& from, const T& to, int times) {
  return a + (to - from) * static_cast<float>(times);
}
inline Color AddChange(const Color& a, const Color& from, const Color& to, int times) {
  const float n = static_cast<float>(times);
  return {a.r + (to.r - from.r) * n, a.g + (to.g - from.g) * n, a.b + (to.b - from.b) * n, a.a + (to.a - from.a) * n};
}
inline Quaternion AddChange(const Quaternion& a, const Quaternion& from, const Quaternion& to, int times) {
  const Quaternion step = to * glm::inverse(from);
  Quaternion result = a;
  for (int i = 0; i < times; ++i) result = step * result;
  return result;
}

}  // namespace pelorin::engine::TweenMath
