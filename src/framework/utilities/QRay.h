#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace pelorin::engine {
class Transform;
}  // namespace pelorin::engine

namespace pelorin::game::utilities {

/// Ray casts from a transform's world position through the running engine's physics world (solid
/// colliders only, the layers of `layerMask`). A cast that meets nothing gives none (or false), quietly.
/// The component that casts every physics tick is QRay (framework/QorraQRay.h).
class QRay {
 public:
  static constexpr int kDefaultRaysCount = 10;

  /// The nearest hit along `direction` within `length` world units, or none.
  static std::optional<engine::RaycastHit> GetHit(const engine::Transform& transform, const engine::Vector3& direction,
                                                  float length, engine::LayerMask layerMask);
  /// GetHit along the transform's forward direction.
  static std::optional<engine::RaycastHit> GetForwardHit(const engine::Transform& transform, float length,
                                                         engine::LayerMask layerMask);
  static bool IsHit(const engine::Transform& transform, const engine::Vector3& direction, float length,
                    engine::LayerMask layerMask);
  static bool IsForwardHit(const engine::Transform& transform, float length, engine::LayerMask layerMask);

  /// Casts raysCount rays, ray i along `normal` turned about the vertical by 360 / raysCount x i degrees;
  /// the hits found, in ray order.
  static std::vector<engine::RaycastHit> GetHitAngular(const engine::Transform& transform,
                                                       const engine::Vector3& normal, float length,
                                                       engine::LayerMask layerMask, int raysCount = kDefaultRaysCount);
  /// The mean turn angle (degrees) of the rays of GetHitAngular that hit; none when none hits.
  static std::optional<float> GetAverageHitAngle(const engine::Transform& transform, const engine::Vector3& normal,
                                                 float length, engine::LayerMask layerMask,
                                                 int raysCount = kDefaultRaysCount);
  /// Whether at least one ray of GetHitAngular hits.
  static bool IsHitAngular(const engine::Transform& transform, const engine::Vector3& normal, float length,
                           engine::LayerMask layerMask, int raysCount = kDefaultRaysCount);
};

}  // namespace pelorin::game::utilities
