/*
 * Builds an upright or lying capsule from a radius, a full height and an axis index. Setters and
 * OnValidate keep the fields in range, and CreateShape turns them into one of Bullet's three
 * capsule classes at the world scale it is given.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace pelorin::engine {

void CapsuleCollider::SetRadius(float radius) {
  _radius = std::abs(radius);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = std::abs(height);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  _direction = std::clamp(axis, 0, 2);
  ShapeChanged();
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  t.Base<Collider>();
  PELORIN_FIELD(t, _radius);
  PELORIN_FIELD(t, _height);
  PELORIN_FIELD(t, _direction);
}

// The axis index must be 0 to 2 before CreateShape uses it as a subscript. A file's 5 becomes 1
// here, while SetDirection(5) gives 2.
void CapsuleCollider::OnValidate() {
  _radius = std::abs(_radius);
  _height = std::abs(_height);
  if (_direction < 0 || _direction > 2) {
    LogError("CapsuleCollider " + GetName() + ": direction " + std::to_string(_direction) +
             " is no axis (0, 1 or 2); using 1");
    _direction = 1;
  }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  const float along = s[_direction];
  // The larger of the two cross scales wins, as a capsule's section stays round. Radius 0.5 and
  // height 2 along y at scale (2, 3, 1) give radius 1 and straight part 6 - 2 = 4.
  const float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
  const float radius = std::max(_radius * across, 1e-3f);
  // Bullet's height is the length of the straight part between the caps.
  const float straight = std::max(_height * along - 2.0f * radius, 0.0f);
  switch (_direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default:
      return std::make_unique<btCapsuleShape>(radius, straight);
  }
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::CapsuleCollider);
