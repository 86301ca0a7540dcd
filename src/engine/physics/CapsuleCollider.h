#pragma once
#include "engine/physics/Collider.h"

namespace pelorin::engine {

/// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z). `height` is the full length, caps
/// included, and never less than twice the radius; local units.
class CapsuleCollider final : public Collider {
 public:
  float GetRadius() const { return _radius; }
  void SetRadius(float radius);
  float GetHeight() const { return _height; }
  void SetHeight(float height);
  int GetDirection() const { return _direction; }
  void SetDirection(int axis);
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  /// Keeps file values usable, as the setters do.
  void OnValidate() override;
  static void Reflect(TypeBuilder<CapsuleCollider>& t);

 private:
  /// Local units.
  float _radius = 0.5f;
  /// Full length, caps included, local units.
  float _height = 2.0f;
  /// The axis it lies along: 0 x, 1 y, 2 z.
  int _direction = 1;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::CapsuleCollider, "Pelorin.CapsuleCollider");
