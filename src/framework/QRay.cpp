#include "framework/QRay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Qorra::Utilities {
namespace {

// Ray i of an angular fan: its turn about the vertical, degrees.
float FanAngle(int i, int raysCount) { return 360.0f / static_cast<float>(raysCount) * static_cast<float>(i); }

Pelorin::Vector3 TurnAboutVertical(const Pelorin::Vector3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), Pelorin::Vector3(0.0f, 1.0f, 0.0f)) * v;
}

}  // namespace

std::optional<Pelorin::RaycastHit> QRay::GetHit(const Pelorin::Transform& transform, const Pelorin::Vector3& direction,
                                                float length, Pelorin::LayerMask layerMask) {
  // Outside a running engine (a tool, a test without a world) there is nothing to hit.
  if (!Pelorin::Engine::Current()) return std::nullopt;
  Pelorin::RaycastHit hit;
  if (!Pelorin::Physics::Raycast(transform.GetPosition(), direction, hit, length, layerMask)) return std::nullopt;
  return hit;
}

std::optional<Pelorin::RaycastHit> QRay::GetForwardHit(const Pelorin::Transform& transform, float length,
                                                       Pelorin::LayerMask layerMask) {
  return GetHit(transform, transform.Forward(), length, layerMask);
}

bool QRay::IsHit(const Pelorin::Transform& transform, const Pelorin::Vector3& direction, float length,
                 Pelorin::LayerMask layerMask) {
  return GetHit(transform, direction, length, layerMask).has_value();
}

bool QRay::IsForwardHit(const Pelorin::Transform& transform, float length, Pelorin::LayerMask layerMask) {
  return GetForwardHit(transform, length, layerMask).has_value();
}

std::vector<Pelorin::RaycastHit> QRay::GetHitAngular(const Pelorin::Transform& transform,
                                                     const Pelorin::Vector3& normal, float length,
                                                     Pelorin::LayerMask layerMask, int raysCount) {
  std::vector<Pelorin::RaycastHit> hits;
  for (int i = 0; i < raysCount; ++i)
    if (auto hit = GetHit(transform, TurnAboutVertical(normal, FanAngle(i, raysCount)), length, layerMask))
      hits.push_back(*hit);
  return hits;
}

std::optional<float> QRay::GetAverageHitAngle(const Pelorin::Transform& transform, const Pelorin::Vector3& normal,
                                              float length, Pelorin::LayerMask layerMask, int raysCount) {
  float sum = 0.0f;
  int count = 0;
  for (int i = 0; i < raysCount; ++i) {
    const float angle = FanAngle(i, raysCount);
    if (IsHit(transform, TurnAboutVertical(normal, angle), length, layerMask)) {
      sum += angle;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return sum / static_cast<float>(count);
}

bool QRay::IsHitAngular(const Pelorin::Transform& transform, const Pelorin::Vector3& normal, float length,
                        Pelorin::LayerMask layerMask, int raysCount) {
  for (int i = 0; i < raysCount; ++i)
    if (IsHit(transform, TurnAboutVertical(normal, FanAngle(i, raysCount)), length, layerMask)) return true;
  return false;
}

}  // namespace Qorra::Utilities
