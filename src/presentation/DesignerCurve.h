#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/tween/AnimationCurve.h"

namespace Qorra::Animations {

/// One key of a designer curve as files write it.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  /// Slopes arriving at and leaving the key, value per unit of time.
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void Reflect(Pelorin::TypeBuilder<CurveKey>& t) {
    t.Field("time", &CurveKey::time);
    t.Field("value", &CurveKey::value);
    t.Field("inTangent", &CurveKey::inTangent);
    t.Field("outTangent", &CurveKey::outTangent);
  }
};

/// A designer curve stored on a component: {"keys": [{"time": 0, "value": 0}, ...]}.
struct DesignerCurve {
  std::vector<CurveKey> keys;

  /// The tweening library's curve of these keys.
  Pelorin::AnimationCurve ToCurve() const {
    std::vector<Pelorin::Keyframe> frames;
    frames.reserve(keys.size());
    for (const CurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return Pelorin::AnimationCurve(std::move(frames));
  }

  static void Reflect(Pelorin::TypeBuilder<DesignerCurve>& t) { t.Field("keys", &DesignerCurve::keys); }
};

}  // namespace Qorra::Animations
