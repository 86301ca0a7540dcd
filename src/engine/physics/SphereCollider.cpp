/*
 * Turns a local radius and a world scale into a Bullet sphere, keeping the radius non-negative.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/BulletMath.h"

namespace pelorin::engine {

void SphereCollider::SetRadius(float radius) {
  _radius = std::abs(radius);
  ShapeChanged();
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  t.Base<Collider>();
  PELORIN_FIELD(t, _radius);
}

void SphereCollider::OnValidate() { _radius = std::abs(_radius); }

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  // A radius of 0.5 under scale (1, -3, 2) gives 1.5. The floor of 0.001 keeps a zero radius or
  // scale from making an empty sphere.
  return std::make_unique<btSphereShape>(std::max(_radius * std::max({s.x, s.y, s.z}), 1e-3f));
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::SphereCollider);
