#pragma once
#include <cstdint>

#include "core/DataContainer.h"
#include "engine/core/Math.h"

namespace pelorin::engine {
class Transform;
}  // namespace pelorin::engine

namespace pelorin::game {

/// Random values and comparisons. Draws come from the engine's one uniform generator, whose real
/// ranges include both ends. Integer draws round a uniform real to the nearest integer with ties to
/// even, so both bounds come out half as often as each value between them.
class QMath {
 public:
  /// The save-file counter behind Init ("_seed", default 0, loaded and saved automatically); made on
  /// first use, without touching the store.
  static DataContainer<std::int32_t>& seed();

  /// Seeds the generator with trunc(delta time x 1000 x the stored seed) and stores seed + 1.
  static void Init();

  static float Random(float min, float max);
  static float RandomByAmplitude(float a);
  static std::int32_t Random(std::int32_t min, std::int32_t max);
  /// +1 when a draw in [0, 1] is above 0.5, else -1.
  static std::int32_t RandomSign();
  static engine::Vector3 RandomPointInsideBox(const engine::Vector3& a, const engine::Vector3& b);
  static engine::Vector3 RandomPointInsideBox(float x, float y, float z, bool includeNegative = true);
  static engine::Vector3 RandomPointInsideBox(float a, bool includeNegative = true);
  static engine::Vector3 RandomPointInsideBox2D(float a, bool includeNegative = true);
  /// The transform's world position minus the box's centre offset plus a point in the box's size
  /// (rotation and scale are ignored, and the offset is subtracted: kept as designed).
  static engine::Vector3 RandomPointInsideBoxCollider(const engine::Transform& transform,
                                                      const engine::Vector3& boxCenter, const engine::Vector3& boxSize);
  static engine::Quaternion RandomRotation();
  static float RandomFloat(const engine::Vector2& range);
  /// Integer Random between the two components, each truncated toward zero.
  static std::int32_t RandomInt(const engine::Vector2& range);

  /// Nearest integer, ties to even (2.5 gives 2, 3.5 gives 4).
  static std::int32_t Round(float val);
  static bool Almost(float a, float b, float tolerance = 0.01f);
  static bool AlmostZero(float a, float tolerance = 0.01f);
  static bool Almost(const engine::Vector3& a, const engine::Vector3& b, float threshold = 0.01f);
  static engine::Vector3 Multiply(const engine::Vector3& a, const engine::Vector3& b);
};

}  // namespace pelorin::game
