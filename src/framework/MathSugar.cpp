#include "framework/MathSugar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Failure.h"

namespace pelorin::game {

using engine::Vector2;
using engine::Vector3;

float MathSugar::Angle360(Vector2 p1, Vector2 p2, Vector2 o) {
  // atan2 of the cross and dot products in double, without normalising first: normalising in floats and
  // taking the arc cosine left 0.014 degrees between equal directions and 179.986 between opposite ones.
  const bool atOrigin = glm::dot(o, o) < 1e-10f;
  const double ux = atOrigin ? p1.x : static_cast<double>(p1.x) - o.x;
  const double uy = atOrigin ? p1.y : static_cast<double>(p1.y) - o.y;
  const double wx = atOrigin ? p2.x : static_cast<double>(p2.x) - o.x;
  const double wy = atOrigin ? p2.y : static_cast<double>(p2.y) - o.y;
  const double crossZ = ux * wy - uy * wx;  // z of (u, 0) x (w, 0); zero counts as positive
  const double dot = ux * wx + uy * wy;
  // A zero vector has no direction: 0, as atan2(0, 0) gives.
  const double angle = std::atan2(std::abs(crossZ), dot) * 57.29578;
  if (crossZ >= 0.0) return static_cast<float>(angle);
  const float clockwise = static_cast<float>(std::fmod(360.0 - angle, 360.0));
  // A hair's turn clockwise rounds to 360 in floats, which is the same direction as 0.
  return clockwise < 360.0f ? clockwise : 0.0f;
}

float MathSugar::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

std::int32_t MathSugar::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

Vector3 MathSugar::SignedClamp(const Vector3& v, const Vector3& limits) {
  return {Clamp(v.x, -limits.x, limits.x), Clamp(v.y, -limits.y, limits.y), Clamp(v.z, -limits.z, limits.z)};
}

float MathSugar::FactorRange(float factor, float min, float max) {
  const float hi = std::max(min, max), lo = std::min(min, max);
  return hi + (hi - lo) * factor;
}

void MathSugar::LookAtOnlyY(engine::Transform& origin, const engine::Transform& target) {
  LookAtOnlyY(origin, target.GetPosition());
}

void MathSugar::LookAtOnlyY(engine::Transform& origin, const Vector3& point, std::optional<Vector3> axis) {
  const Vector3 at = origin.GetPosition();
  const Vector3 level(point.x, at.y, point.z);
  if (glm::length(level - at) < 1e-6f) return;  // straight above or below: no direction to turn to
  origin.LookAt(level, axis.value_or(Vector3(0, 1, 0)));
}

bool MathSugar::InRange(const engine::Transform& from, const engine::Transform& to, float d) {
  const Vector3 delta = to.GetPosition() - from.GetPosition();
  return glm::dot(delta, delta) < d * d;
}

Vector3 MathSugar::AveragePosition(const std::vector<engine::Transform*>& transforms) {
  PELORIN_ASSERT(!transforms.empty(), "AveragePosition needs at least one transform");
  Vector3 sum(0.0f);
  for (const auto* t : transforms) sum += t->GetPosition();
  return sum / static_cast<float>(transforms.size());
}

}  // namespace pelorin::game
