#pragma once
#include <vector>

namespace pelorin::engine {

template <class T>
class TypeBuilder;

/// One key of a designer curve: a value at a time, with the slopes on its two sides.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   ///< slope arriving at the key, value per unit of time
  float outTangent = 0.0f;  ///< slope leaving the key

  static void Reflect(TypeBuilder<Keyframe>& t);
};

/// A designer curve: keys joined by cubic Hermite segments. Before the first key and after the last the
/// curve holds the end values; an empty curve is 0 everywhere. Files write it as
/// {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}, the keys in any order.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// The straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// The smooth step from (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  /// Adds a key, kept in time order.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

  static void Reflect(TypeBuilder<AnimationCurve>& t);

 private:
  void SortKeys();

  std::vector<Keyframe> _keys;
};

}  // namespace pelorin::engine
