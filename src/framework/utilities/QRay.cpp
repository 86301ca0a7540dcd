/*
 * Casts single rays and horizontal fans of rays from a transform. Every query ends in GetHit,
 * which alone checks for a running engine and talks to physics, so without an engine they all
 * report a miss. The fan queries share the same angles and differ only in what they gather: the
 * hits, their mean angle, or whether there was one.
 */
#include "framework/utilities/QRay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace pelorin::game::utilities {
namespace {

// Ray i of an angular fan: its turn about the vertical, degrees.
float FanAngle(int i, int raysCount) { return 360.0f / static_cast<float>(raysCount) * static_cast<float>(i); }

// Keeps the vector's length and y part, so a tilted direction sweeps a cone and a vertical one
// does not turn at all. For example, (0, 0, 1) turned by 90 degrees becomes (1, 0, 0).
engine::Vector3 TurnAboutVertical(const engine::Vector3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 1.0f, 0.0f)) * v;
}

}  // namespace

std::optional<engine::RaycastHit> QRay::GetHit(const engine::Transform& transform, const engine::Vector3& direction,
                                               float length, engine::LayerMask layerMask) {
  // Outside a running engine (a tool, a test without a world) there is nothing to hit.
  if (!engine::Engine::Current()) return std::nullopt;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(transform.GetPosition(), direction, hit, length, layerMask)) return std::nullopt;
  return hit;
}

std::optional<engine::RaycastHit> QRay::GetForwardHit(const engine::Transform& transform, float length,
                                                      engine::LayerMask layerMask) {
  return GetHit(transform, transform.Forward(), length, layerMask);
}

bool QRay::IsHit(const engine::Transform& transform, const engine::Vector3& direction, float length,
                 engine::LayerMask layerMask) {
  return GetHit(transform, direction, length, layerMask).has_value();
}

bool QRay::IsForwardHit(const engine::Transform& transform, float length, engine::LayerMask layerMask) {
  return GetForwardHit(transform, length, layerMask).has_value();
}

std::vector<engine::RaycastHit> QRay::GetHitAngular(const engine::Transform& transform, const engine::Vector3& normal,
                                                    float length, engine::LayerMask layerMask, int raysCount) {
  std::vector<engine::RaycastHit> hits;
  // With raysCount 4 the turns are 0, 90, 180 and 270 degrees. A count of zero or less skips the
  // loop, so FanAngle never divides by zero and the list stays empty.
  for (int i = 0; i < raysCount; ++i)
    if (auto hit = GetHit(transform, TurnAboutVertical(normal, FanAngle(i, raysCount)), length, layerMask))
      hits.push_back(*hit);
  return hits;
}

// A plain mean of turn angles, not of directions: with 4 rays, hits at 0 and 90 give 45.
std::optional<float> QRay::GetAverageHitAngle(const engine::Transform& transform, const engine::Vector3& normal,
                                              float length, engine::LayerMask layerMask, int raysCount) {
  float sum = 0.0f;
  int count = 0;
  for (int i = 0; i < raysCount; ++i) {
    const float angle = FanAngle(i, raysCount);
    if (IsHit(transform, TurnAboutVertical(normal, angle), length, layerMask)) {
      sum += angle;
      ++count;
    }
  }
  // Avoids dividing by zero and keeps "no hit" apart from a real mean of 0, as when only ray 0
  // hits.
  if (count == 0) return std::nullopt;
  return sum / static_cast<float>(count);
}

bool QRay::IsHitAngular(const engine::Transform& transform, const engine::Vector3& normal, float length,
                        engine::LayerMask layerMask, int raysCount) {
  // Stops at the first hit, so the remaining rays are not cast.
  for (int i = 0; i < raysCount; ++i)
    if (IsHit(transform, TurnAboutVertical(normal, FanAngle(i, raysCount)), length, layerMask)) return true;
  return false;
}

}  // namespace pelorin::game::utilities
