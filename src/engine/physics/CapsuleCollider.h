#pragma once
#include "engine/physics/Collider.h"

namespace Pelorin {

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

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace Pelorin
