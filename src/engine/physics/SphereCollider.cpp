#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/BulletMath.h"

namespace Pelorin {

void SphereCollider::SetRadius(float radius) {
  _radius = std::abs(radius);
  ShapeChanged();
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  t.Base<Collider>();
  t.Field("_radius", &SphereCollider::_radius);
}

void SphereCollider::OnValidate() {
  _radius = std::abs(_radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(std::max(_radius * std::max({s.x, s.y, s.z}), 1e-3f));
}

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::SphereCollider);
