#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Pelorin {
class Transform;
}

namespace Qorra::Utilities {

/// Ray casts from a transform's world position through the running engine's physics world (solid
/// colliders only, the layers of `layerMask`). A cast that meets nothing gives none (or false), quietly.
/// The component that casts every physics tick is Qorra::QRay (framework/QorraQRay.h).
class QRay {
 public:
  static constexpr int kDefaultRaysCount = 10;

  /// The nearest hit along `direction` within `length` world units, or none.
  static std::optional<Pelorin::RaycastHit> GetHit(const Pelorin::Transform& transform,
                                                   const Pelorin::Vector3& direction, float length,
                                                   Pelorin::LayerMask layerMask);
  /// GetHit along the transform's forward direction.
  static std::optional<Pelorin::RaycastHit> GetForwardHit(const Pelorin::Transform& transform, float length,
                                                          Pelorin::LayerMask layerMask);
  static bool IsHit(const Pelorin::Transform& transform, const Pelorin::Vector3& direction, float length,
                    Pelorin::LayerMask layerMask);
  static bool IsForwardHit(const Pelorin::Transform& transform, float length, Pelorin::LayerMask layerMask);

  /// Casts raysCount rays, ray i along `normal` turned about the vertical by 360 / raysCount x i degrees;
  /// the hits found, in ray order.
  static std::vector<Pelorin::RaycastHit> GetHitAngular(const Pelorin::Transform& transform,
                                                        const Pelorin::Vector3& normal, float length,
                                                        Pelorin::LayerMask layerMask,
                                                        int raysCount = kDefaultRaysCount);
  /// The mean turn angle (degrees) of the rays of GetHitAngular that hit; none when none hits.
  static std::optional<float> GetAverageHitAngle(const Pelorin::Transform& transform, const Pelorin::Vector3& normal,
                                                 float length, Pelorin::LayerMask layerMask,
                                                 int raysCount = kDefaultRaysCount);
  /// Whether at least one ray of GetHitAngular hits.
  static bool IsHitAngular(const Pelorin::Transform& transform, const Pelorin::Vector3& normal, float length,
                           Pelorin::LayerMask layerMask, int raysCount = kDefaultRaysCount);
};

}  // namespace Qorra::Utilities
