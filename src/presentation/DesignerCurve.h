#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/tween/AnimationCurve.h"

namespace pelorin::game {

/// One key of a designer curve as files write it.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  /// Slopes arriving at and leaving the key, value per unit of time.
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void Reflect(engine::TypeBuilder<CurveKey>& t) {
    PELORIN_FIELD(t, time);
    PELORIN_FIELD(t, value);
    PELORIN_FIELD(t, inTangent);
    PELORIN_FIELD(t, outTangent);
  }
};

/// A designer curve stored on a component: {"keys": [{"time": 0, "value": 0}, ...]}.
struct DesignerCurve {
  std::vector<CurveKey> keys;

  /// The tweening library's curve of these keys.
  engine::AnimationCurve ToCurve() const {
    std::vector<engine::Keyframe> frames;
    frames.reserve(keys.size());
    for (const CurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return engine::AnimationCurve(std::move(frames));
  }

  static void Reflect(engine::TypeBuilder<DesignerCurve>& t) { PELORIN_FIELD(t, keys); }
};

}  // namespace pelorin::game
