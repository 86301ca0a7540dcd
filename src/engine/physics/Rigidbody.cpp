/*
 * Keeps one Bullet body in step with an entity's mass, drag, constraint and kinematic settings,
 * and gives code ways to push, move and wake it. Setters store the value first and then push it to
 * Bullet through the Apply methods, where a mass refresh ends in a flag refresh. Enabling hands
 * the body to the PhysicsWorld and disabling takes it out again. Forces and velocities go straight
 * into the Bullet body, while MovePosition and MoveRotation only leave a target for the world's
 * next step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace pelorin::engine {

namespace {
// Bullet damps by (1 - d)^dt each step; we want v / (1 + drag·dt) at the fixed step.
float DampingFor(float drag) {
  if (drag <= 0.0f) return 0.0f;
  const float dt = Time::kFixedDeltaTime;
  // With drag 1 and a 0.02 s step, one step should keep 1/1.02 ≈ 0.980 of the velocity. Raised to
  // the 50 steps in a second that is about 0.37, so the damping is about 0.63, and Bullet's (1 -
  // 0.63)^0.02 gives 0.980 back.
  const float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
  return std::clamp(1.0f - keep, 0.0f, 1.0f);
}
}  // namespace

Rigidbody::Rigidbody() : _compound(std::make_unique<btCompoundShape>(false, 0)) {
  btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get(), btVector3(1, 1, 1));
  // Made beside the other bodies of the running engine's world when it has one.
  Engine* engine = Engine::Current();
  PhysicsWorld* world = engine ? engine->GetModule<PhysicsWorld>() : nullptr;
  // Memory from the pool is paired with a deleter given that same pool; a body made with plain new
  // gets an empty deleter. The two must not be mixed.
  if (world) _body = PooledBody(new (world->Pool()->Allocate()) btRigidBody(info), BodyDeleter{world->Pool()});
  else _body = PooledBody(new btRigidBody(info), BodyDeleter{});
  // Ray queries check the tag and then cast the user pointer to Rigidbody, so pointer and tag must
  // be set together.
  _body->setUserPointer(this);
  _body->setUserIndex(kTagBody);
  // The last step after which the body was awake (kept by the world, read when contacts are reported).
  _body->setUserIndex2(0);
  ApplySleepThresholds();
  ApplyDamping();
}

Rigidbody::~Rigidbody() = default;

// Values written through these fields bypass the setters, so OnValidate repeats the setters' lower
// limits. The held rotation is not listed and stays runtime state.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  PELORIN_FIELD(t, _mass);
  PELORIN_FIELD(t, _drag);
  PELORIN_FIELD(t, _angularDrag);
  PELORIN_FIELD(t, _maxAngularVelocity);
  PELORIN_FIELD(t, _useGravity);
  PELORIN_FIELD(t, _isKinematic);
  PELORIN_FIELD(t, _constraints);
  PELORIN_FIELD(t, _detection);
  PELORIN_FIELD(t, _linearSleepThreshold);
  PELORIN_FIELD(t, _angularSleepThreshold);
}

void Rigidbody::OnValidate() {
  _mass = std::max(_mass, 1e-7f);
  _drag = std::max(_drag, 0.0f);
  _angularDrag = std::max(_angularDrag, 0.0f);
  _constraints &= RigidbodyConstraints::FreezeAll;
  _linearSleepThreshold = std::max(_linearSleepThreshold, 0.0f);
  _angularSleepThreshold = std::max(_angularSleepThreshold, 0.0f);
}

void Rigidbody::OnEnable() {
  // Fields may have been written directly (by a file or a copy); adding the body applies the rest.
  ApplyDamping();
  ApplySleepThresholds();
  PhysicsWorld::Of(GetEngine()).AddBody(*this);
}

void Rigidbody::OnDisable() {
  // Looks the module up instead of calling Of, which would add a world just to remove a body from
  // it.
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::OnParentChanged() {
  // Its depth (write-back order) and the colliders it owns may have changed.
  if (!_inWorld) return;
  PhysicsWorld& world = PhysicsWorld::Of(GetEngine());
  // Removal comes first because the world orders bodies by depth; adding again finds the new
  // place. Under an inactive parent the body stays out.
  world.RemoveBody(*this);
  if (IsActiveAndEnabled()) world.AddBody(*this);
}

void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, 1e-7f);
  ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(drag, 0.0f);
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::max(drag, 0.0f);
  ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
  _useGravity = use;
  ApplyFlags();
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Without this return, a repeated SetKinematic(false) would stop a body that is already moving.
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  if (_inWorld) PhysicsWorld::Of(GetEngine()).RefreshBody(*this);
  else ApplyMassProperties();
  if (!kinematic) {
    // It starts from rest rather than from the velocity its last kinematic move left behind.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->activate(true);
  }
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  _constraints = constraints;
  ApplyMassProperties();
}

void Rigidbody::SetHeldRotation(bool held) {
  if (_rotationHeld == held) return;
  // Kept apart from _constraints, so releasing the hold brings back exactly the rotation locks
  // that were set before.
  _rotationHeld = held;
  ApplyMassProperties();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  _detection = mode;
  ApplyMassProperties();
}

void Rigidbody::SetSleepThresholds(float linear, float angular) {
  _linearSleepThreshold = std::max(linear, 0.0f);
  _angularSleepThreshold = std::max(angular, 0.0f);
  ApplySleepThresholds();
}

void Rigidbody::ApplySleepThresholds() { _body->setSleepingThresholds(_linearSleepThreshold, _angularSleepThreshold); }

void Rigidbody::ApplyDamping() { _body->setDamping(DampingFor(_drag), DampingFor(_angularDrag)); }

// Rebuilds all that depends on mass, shape or locks. The world needs a zero mass for a kinematic
// body, which makes it immovable to the solver.
void Rigidbody::ApplyMassProperties() {
  btRigidBody& body = *_body;
  if (_isKinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(1, 1, 1);
    if (_colliders.empty()) inertia *= _mass / 6.0f;  // a unit cube's, so a body without shape still turns
    else body.getCollisionShape()->calculateLocalInertia(_mass, inertia);
    body.setMassProps(_mass, inertia);
  }
  // setMassProps changes only the local inverse inertia; the world-space one, which AddTorque
  // reads, has to be recomputed.
  body.updateInertiaTensor();
  using namespace RigidbodyConstraints;
  const std::uint32_t locked = _constraints | (_rotationHeld ? FreezeRotation : None);
  // A factor of 0 cancels motion on that axis: FreezePositionY alone gives a linear factor of (1,
  // 0, 1).
  auto freeAxis = [&](std::uint32_t flag) { return (locked & flag) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(freeAxis(FreezePositionX), freeAxis(FreezePositionY), freeAxis(FreezePositionZ)));
  body.setAngularFactor(btVector3(freeAxis(FreezeRotationX), freeAxis(FreezeRotationY), freeAxis(FreezeRotationZ)));

  if (_detection == CollisionDetectionMode::Discrete || _colliders.empty()) {
    // A zero threshold switches Bullet's continuous detection off.
    body.setCcdMotionThreshold(0.0f);
    body.setCcdSweptSphereRadius(0.0f);
  } else {
    // Sweep a sphere that fits inside the body whenever it moves more than that sphere's radius a step.
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    // Half extents of 0.5, 0.1 and 1 give a radius of 0.08. The 0.01 floor keeps a flat shape from
    // reaching zero, which would turn the sweep off.
    const float radius = std::max(0.01f, 0.8f * std::min({half.x(), half.y(), half.z()}));
    body.setCcdMotionThreshold(radius);
    body.setCcdSweptSphereRadius(radius);
  }
  // Must follow setMassProps, since Bullet turns the gravity acceleration into a force using the
  // mass at the time of the call.
  ApplyFlags();
}

void Rigidbody::ApplyFlags() {
  btRigidBody& body = *_body;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Stops Bullet from overwriting the body's own gravity with the world's, which would undo
  // _useGravity.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const Vector3 gravity = _useGravity ? PhysicsWorld::Of(GetEngine()).GetGravity() : Vector3(0.0f);
  body.setGravity(ToBt(gravity));
  // Kinematic bodies must never fall asleep. The forced call is needed because setActivationState
  // can't leave DISABLE_DEACTIVATION; other states are kept, so a sleeping dynamic body isn't
  // woken here.
  if (_isKinematic) body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
}

Vector3 Rigidbody::GetVelocity() const { return FromBt(_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  _body->setLinearVelocity(ToBt(velocity));
  // Setting a zero velocity leaves a sleeping body asleep.
  if (glm::dot(velocity, velocity) > 0.0f) _body->activate(true);
}

Vector3 Rigidbody::GetAngularVelocity() const { return FromBt(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  _body->setAngularVelocity(ToBt(velocity));
  if (glm::dot(velocity, velocity) > 0.0f) _body->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Bullet wants the offset from the body's origin in world axes and returns v + ω × r: spin (0,
  // 2, 0) at offset (3, 0, 0) adds (0, 0, -6).
  return FromBt(_body->getVelocityInLocalPoint(ToBt(worldPoint) - _body->getWorldTransform().getOrigin()));
}

Vector3 Rigidbody::GetPosition() const {
  return _inWorld ? FromBt(_body->getWorldTransform().getOrigin()) : GetTransform().GetPosition();
}

Quaternion Rigidbody::GetRotation() const {
  return _inWorld ? FromBt(_body->getWorldTransform().getRotation()) : GetTransform().GetRotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
  // A second call before the step replaces the first target.
  _movePosition = position;
  if (_inWorld) PhysicsWorld::Of(GetEngine()).NoteMove(*this);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
  _moveRotation = glm::normalize(rotation);
  if (_inWorld) PhysicsWorld::Of(GetEngine()).NoteMove(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (_isKinematic) return;
  btRigidBody& body = *_body;
  const btVector3 f = ToBt(force);
  // For mass 2 and a vector of length 3, the speed gained, before damping, is 0.03 over one 0.02 s
  // step with Force, 0.06 with Acceleration, 1.5 at once with Impulse and 3 at once with
  // VelocityChange.
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(f * _mass);
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(f * _mass);
      break;
  }
  body.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(GetRotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (_isKinematic) return;
  btRigidBody& body = *_body;
  btVector3 t = ToBt(torque);
  const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  if (massless) {
    // The torque that gives this angular acceleration (or change) whatever the inertia: I·t.
    const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
    // If an axis has zero inverse inertia the tensor can't be inverted, and the torque goes in
    // unscaled.
    if (inverse.determinant() != 0) t = inverse.inverse() * t;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body.applyTorque(t);
  else body.applyTorqueImpulse(t);
  body.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (_isKinematic) return;
  btRigidBody& body = *_body;
  const btVector3 arm = ToBt(worldPoint) - body.getWorldTransform().getOrigin();
  btVector3 f = ToBt(force);
  // Scaling by mass makes only the linear part independent of mass; the turn from arm × f still
  // depends on the inertia.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= _mass;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body.applyForce(f, arm);
  else body.applyImpulse(f, arm);
  body.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vector3 position = GetPosition();
  const float distance = glm::length(position - center);
  if (radius > 0.0f && distance > radius) return;
  // Fades linearly to zero at the radius: force 100, radius 10 and distance 4 give 60. A radius of
  // zero or less means full strength at every distance.
  const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
  // Only the direction uses the lowered centre; the fade above uses the real one. With a modifier
  // of 1, a body 3 units to the side is pushed along (3, 1, 0).
  Vector3 direction = position - (center - Vector3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(direction);
  // A body right at the lowered centre has no direction, so it goes straight up instead of
  // dividing by zero.
  direction = length > 1e-6f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
  AddForce(direction * strength, mode);
}

// A body outside the world never counts as sleeping.
bool Rigidbody::IsSleeping() const { return _inWorld && !_body->isActive(); }
void Rigidbody::Sleep() {
  if (!_isKinematic) _body->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() { _body->activate(true); }

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Rigidbody);
