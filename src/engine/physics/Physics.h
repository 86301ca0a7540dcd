#pragma once
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace pelorin::engine {

/// Static helpers over the running engine's physics world (added on first use) and its layers.
class Physics {
 public:
  static constexpr LayerMask kAllLayers = ~LayerMask{0};
  /// Every layer but 2 ("Ignore Raycast").
  static constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The nearest solid hit along the ray (triggers only when asked for).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, mask, triggers);
  }
  /// Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  /// The layer of this name in the world's layer data, or -1.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  /// The mask of the named layers.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  static Vector3 GetGravity();
  static void SetGravity(const Vector3& gravity);
};

}  // namespace pelorin::engine
