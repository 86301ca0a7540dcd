/*
 * Moves a capsule by sweeping it through the physics world and sliding the unused motion along
 * each surface hit. SimpleMove turns a walking velocity and a kept fall speed into one
 * displacement and hands it to Move. Move records the flags, grounded state and velocity that the
 * getters return, and SimpleMove reads the grounded state of the last move before it makes the
 * next.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace pelorin::engine {

namespace {

/// The nearest solid thing a capsule sweep meets, skipping itself, triggers, layers its own layer does
/// not collide with, and surfaces it is already leaving (so it never sticks where it starts in contact).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  const btCollisionObject* self;
  btVector3 direction;
  SweepCallback(const btCollisionObject* s, const btVector3& from, const btVector3& to, int layerMask)
      : ClosestConvexResultCallback(from, to), self(s), direction((to - from).normalized()) {
    m_collisionFilterGroup = static_cast<int>(~0u);
    m_collisionFilterMask = layerMask;
  }
  // Replaces Bullet's two-way filter test: only the other object's group is checked against this
  // mask, and the other's own mask is not asked.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    return (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Bullet may report the normal in the hit object's frame, so it is turned to world space
    // before it is compared with the world direction.
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The base class is not called here, so the closest fraction stays as it was and a surface
    // faced from behind or grazed cannot stop the sweep.
    if (normal.dot(direction) > -1e-4f) return btScalar(1);
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Most surfaces one Move can slide along; motion still left after the last pass is dropped.
constexpr int kIterations = 4;

}  // namespace

void CharacterController::SetRadius(float radius) {
  _radius = std::abs(radius);
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  _height = std::abs(height);
  ShapeChanged();
}

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
  t.Base<Collider>();
  PELORIN_FIELD(t, _radius);
  PELORIN_FIELD(t, _height);
  PELORIN_FIELD(t, _slopeLimit);
  PELORIN_FIELD(t, _skinWidth);
}

void CharacterController::OnValidate() {
  _radius = std::abs(_radius);
  _height = std::abs(_height);
  // A negative skin would carry the capsule past the point of impact in Move.
  _skinWidth = std::max(_skinWidth, 0.0f);
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  // The capsule stands along y, so only x and z widen it. Radius 0.5 and height 2 at scale (2, 1,
  // 1) give radius 1 and no straight part, a sphere.
  const float radius = std::max(_radius * std::max(s.x, s.z), 1e-3f);
  return std::make_unique<btCapsuleShape>(radius, std::max(_height * s.y - 2.0f * radius, 0.0f));
}

// Sweeps from the capsule's centre, not the entity's origin, and adds the offset back at the end.
// Without an active collider in a world there is nothing to sweep, so the whole motion is applied
// and no flags are set.
std::uint32_t CharacterController::Move(const Vector3& motion) {
  Transform& t = GetTransform();
  const Vector3 start = t.GetPosition();
  _flags = CollisionFlags::None;
  btCollisionObject* object = NativeObject();
  // The cast holds because CreateShape makes nothing but a btCapsuleShape, which is convex.
  auto* shape = static_cast<btConvexShape*>(NativeShape());
  PhysicsWorld* world = IsActiveAndEnabled() ? &PhysicsWorld::Of(GetEngine()) : nullptr;
  if (!object || !shape || !world) {
    t.SetPosition(start + motion);
    return _flags;
  }
  const int layerMask = static_cast<int>(world->Layers().CollisionMask(GetEntity().GetLayer()));
  const btQuaternion upright = btQuaternion::getIdentity();
  // A surface counts as ground when its normal's y reaches this cosine: at 45 degrees the bound is
  // 0.707, so a 30 degree slope (0.866) is ground.
  const float groundCos = std::cos(glm::radians(_slopeLimit));
  Vector3 centre = t.TransformPoint(GetCenter());
  const Vector3 offset = t.GetPosition() - centre;
  Vector3 remaining = motion;
  for (int i = 0; i < kIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < 1e-5f) break;
    const btVector3 from = ToBt(centre), to = ToBt(centre + remaining);
    SweepCallback sweep(object, from, to, layerMask);
    world->Native().convexSweepTest(shape, btTransform(upright, from), btTransform(upright, to), sweep);
    if (!sweep.hasHit()) {
      centre += remaining;
      break;
    }
    // Stop short by the skin, then slide the rest of the way along the surface.
    const float travel = std::max(0.0f, sweep.m_closestHitFraction * length - _skinWidth);
    const Vector3 along = remaining / length;
    centre += along * travel;
    const Vector3 normal = glm::normalize(FromBt(sweep.m_hitNormalWorld));
    if (normal.y >= groundCos) _flags |= CollisionFlags::Below;
    else if (normal.y <= -0.7f) _flags |= CollisionFlags::Above;
    else _flags |= CollisionFlags::Sides;
    remaining = along * (length - travel);
    // Removes the part that runs into the surface: (1, -1, 0) left over on a flat floor becomes
    // (1, 0, 0).
    remaining -= normal * glm::dot(remaining, normal);
  }
  t.SetPosition(centre + offset);
  const float dt = GetEngine().GetTime().DeltaTime();
  // Measured from where it ended up, so a blocked move reports less than was asked; a zero delta
  // time gives zero instead of a division by zero.
  _velocity = dt > 0.0f ? (t.GetPosition() - start) / dt : Vector3(0.0f);
  _grounded = (_flags & CollisionFlags::Below) != 0;
  // Move the collision object now, so the next sweep (or a ray) this same tick sees the new place.
  object->setWorldTransform(btTransform(upright, ToBt(centre)));
  return _flags;
}

bool CharacterController::SimpleMove(const Vector3& velocity) {
  const float dt = GetEngine().GetTime().DeltaTime();
  const float gravity = IsActiveAndEnabled() ? PhysicsWorld::Of(GetEngine()).GetGravity().y : -9.81f;
  // On ground the fall starts again from one tick's pull; in the air it builds up. At -9.81 and
  // 0.02 s that is -0.196, then -0.392. The grounded state is still the previous move's here, as
  // Move updates it below.
  _fallSpeed = _grounded ? gravity * dt : _fallSpeed + gravity * dt;
  Move(Vector3(velocity.x, _fallSpeed, velocity.z) * dt);
  if (_grounded) _fallSpeed = 0.0f;
  return _grounded;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::CharacterController);
