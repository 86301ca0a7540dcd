#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/BulletMath.h"

namespace pelorin::engine {

void BoxCollider::SetSize(const Vector3& size) {
  _size = glm::abs(size);
  ShapeChanged();
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  t.Base<Collider>();
  PELORIN_FIELD(t, _size);
}

void BoxCollider::OnValidate() { _size = glm::abs(_size); }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
  const Vector3 half = glm::max(glm::abs(_size * scale) * 0.5f, Vector3(1e-3f));
  auto shape = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet's box keeps its margin inside the half extents; a thin box needs a thinner margin.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return shape;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::BoxCollider);
