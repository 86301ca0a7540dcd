/*
 * Draws random numbers, points and rotations, and compares floats within a tolerance. The random
 * helpers all end in the float Random, which reads the engine's global generator, so they share
 * one sequence with other users of that generator. Init reseeds that sequence from the frame time
 * and a saved counter, so draws made before it do not depend on that seed.
 */
#include "framework/QMath.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace pelorin::game {

using engine::Vector3;

DataContainer<std::int32_t>& QMath::seed() {
  static DataContainer<std::int32_t> container("_seed", 0, true, true);
  return container;
}

void QMath::Init() {
  engine::Engine* engine = engine::Engine::Current();
  const float delta = engine ? engine->GetTime().DeltaTime() : 0.0f;
  // The old count is read before the increment is stored, and it is the old one that feeds the
  // seed. A count of 0, or no running engine, gives seed 0; a delta of 0.015625 with a count of 3
  // gives 46.875, cut to 46.
  const std::int32_t stored = seed().Value();
  seed().Value(stored + 1);
  const double product = static_cast<double>(delta) * 1000.0 * static_cast<double>(stored);
  engine::Random::Global().Seed(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(product))));
}

float QMath::Random(float min, float max) { return engine::Random::Global().Range(min, max); }

float QMath::RandomByAmplitude(float a) { return Random(-a, a); }

std::int32_t QMath::Random(std::int32_t min, std::int32_t max) {
  // The casts select the float overload; with plain integers this method would call itself without
  // end.
  return Round(Random(static_cast<float>(min), static_cast<float>(max)));
}

std::int32_t QMath::RandomSign() { return Random(0.0f, 1.0f) > 0.5f ? 1 : -1; }

Vector3 QMath::RandomPointInsideBox(const Vector3& a, const Vector3& b) {
  return {Random(a.x, b.x), Random(a.y, b.y), Random(a.z, b.z)};
}

Vector3 QMath::RandomPointInsideBox(float x, float y, float z, bool includeNegative) {
  auto axis = [includeNegative](float c) { return includeNegative ? Random(-c, c) : Random(0.0f, c); };
  // Separate declarations fix the draw order as x, y, z, so one seed keeps giving the same point.
  const float rx = axis(x), ry = axis(y), rz = axis(z);
  return {rx, ry, rz};
}

Vector3 QMath::RandomPointInsideBox(float a, bool includeNegative) {
  return RandomPointInsideBox(a, a, a, includeNegative);
}

Vector3 QMath::RandomPointInsideBox2D(float a, bool includeNegative) {
  return RandomPointInsideBox(a, a, 0.0f, includeNegative);
}

Vector3 QMath::RandomPointInsideBoxCollider(const engine::Transform& transform, const Vector3& boxCenter,
                                            const Vector3& boxSize) {
  const Vector3 half = boxSize * 0.5f;
  return transform.GetPosition() - boxCenter + RandomPointInsideBox(-half, half);
}

engine::Quaternion QMath::RandomRotation() {
  // Each Euler angle is uniform by itself, which does not make the resulting orientations uniform.
  const float x = Random(-360.0f, 360.0f), y = Random(-360.0f, 360.0f), z = Random(-360.0f, 360.0f);
  return engine::EulerToQuaternion({x, y, z});
}

float QMath::RandomFloat(const engine::Vector2& range) { return Random(range.x, range.y); }

std::int32_t QMath::RandomInt(const engine::Vector2& range) {
  // A range of (1.9, 4.9) draws from 1 to 4, both included.
  return Random(static_cast<std::int32_t>(range.x), static_cast<std::int32_t>(range.y));
}

std::int32_t QMath::Round(float val) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
  return static_cast<std::int32_t>(std::nearbyint(val));
}

// The comparison is strict, so a tolerance of 0 rejects even equal values.
bool QMath::Almost(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
bool QMath::AlmostZero(float a, float tolerance) { return std::abs(a) < tolerance; }
bool QMath::Almost(const Vector3& a, const Vector3& b, float threshold) { return glm::length(a - b) < threshold; }
Vector3 QMath::Multiply(const Vector3& a, const Vector3& b) { return a * b; }

}  // namespace pelorin::game
