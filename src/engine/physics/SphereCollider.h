#pragma once
#include "engine/physics/Collider.h"

namespace pelorin::engine {

/// A sphere; `radius` in local units, scaled by the largest axis of the world scale.
class SphereCollider final : public Collider {
 public:
  float GetRadius() const { return _radius; }
  void SetRadius(float radius);
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  /// Keeps file values usable, as the setters do.
  void OnValidate() override;
  static void Reflect(TypeBuilder<SphereCollider>& t);

 private:
  /// Local units.
  float _radius = 0.5f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::SphereCollider, "Pelorin.SphereCollider");
