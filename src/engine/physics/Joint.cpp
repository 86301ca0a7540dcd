#include "engine/physics/Joint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

namespace {
float Radians(float degrees) { return degrees * SIMD_PI / 180.0f; }

/// A frame at `origin` whose x axis is `axis`.
btTransform FrameAlong(const btVector3& origin, btVector3 axis) {
  if (axis.length2() < 1e-12f) axis = btVector3(1, 0, 0);
  axis.normalize();
  btVector3 y, z;
  btPlaneSpace1(axis, y, z);
  btMatrix3x3 basis(axis.x(), y.x(), z.x(), axis.y(), y.y(), z.y(), axis.z(), y.z(), z.z());
  return btTransform(basis, origin);
}
}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Reflect(TypeBuilder<Joint>& t) {
  PELORIN_FIELD(t, _connected);
  PELORIN_FIELD(t, _anchor);
  PELORIN_FIELD(t, _axis);
  PELORIN_FIELD(t, _enableCollision);
  PELORIN_FIELD(t, _projectionDistance);
}

void Joint::OnValidate() { _projectionDistance = std::max(_projectionDistance, 0.0f); }

void Joint::SetProjectionDistance(float distance) { _projectionDistance = std::max(distance, 0.0f); }

void Joint::SetConnectedBody(Rigidbody* body) {
  _connected = body;
  Invalidate();
}
void Joint::SetAnchor(const Vector3& anchor) {
  _anchor = anchor;
  Invalidate();
}
void Joint::SetAxis(const Vector3& axis) {
  _axis = axis;
  Invalidate();
}
void Joint::SetEnableCollision(bool enable) {
  _enableCollision = enable;
  Invalidate();
}

void Joint::Invalidate() { Drop(); }

void Joint::OnEnable() { PhysicsWorld::Of(GetEngine()).AddListener(*this); }

void Joint::OnDisable() {
  Drop();
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveListener(*this);
}

void Joint::Drop() {
  if (!_constraint) return;
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveConstraint(*_constraint);
  _constraint.reset();
  _bodyA = _bodyB = nullptr;
}

void Joint::OnBodyLeaving(btRigidBody& body) {
  if (&body == _bodyA || &body == _bodyB) Drop();
}

void Joint::BeforePhysicsStep(float) {
  if (_constraint) return;
  Rigidbody* own = GetEntity().GetComponent<Rigidbody>();
  btRigidBody* a = own ? own->NativeBody() : nullptr;
  if (!a) return;
  btRigidBody* b = nullptr;
  if (_connected.IsSet()) {
    // A connected body that is gone leaves the joint slack, not tied to the world.
    if (!_connected) return;
    b = _connected->NativeBody();
    if (!b || b == a) return;
  }
  btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
  const btTransform frameA = FrameAlong(ToBt(_anchor), ToBt(_axis));
  const btTransform frameB = other.getWorldTransform().inverse() * a->getWorldTransform() * frameA;
  _constraint = Create(*a, other, frameA, frameB);
  _bodyA = a;
  _bodyB = b;
  _pivotA = FromBt(frameA.getOrigin());
  _pivotB = FromBt(b ? frameB.getOrigin() : other.getWorldTransform() * frameB.getOrigin());
  PhysicsWorld::Of(GetEngine()).AddConstraint(*_constraint, !_enableCollision);
}

float Joint::GetSeparation() const {
  if (!_constraint) return 0.0f;
  const btVector3 a = _bodyA->getWorldTransform() * ToBt(_pivotA);
  const btVector3 b = _bodyB ? _bodyB->getWorldTransform() * ToBt(_pivotB) : ToBt(_pivotB);
  return (b - a).length();
}

void Joint::AfterPhysicsStep(float) {
  // The solver works on velocities, one linear guess a step: a light limb yanked into a fast spin (a
  // cable pulling its middle while the joint holds its end) turns further in a step than the guess
  // allows, and Bullet caps how far a body may turn in one step besides, so the anchors drift apart
  // and the solver closes only a fifth of the drift a step. Past the projection distance the two
  // bodies are moved together, each by its share of the inverse mass, so the pair's centre of mass
  // stays where the solver left it. Their parting speed at the anchors is taken off by one impulse
  // through both anchors, turning included: taken off as straight-line speed alone it would leave the
  // spin that opens the gap untouched and hand the pair new speed every step, and a yanked limb would
  // whirl on for good, deep in whatever it lies on.
  if (!_constraint || _projectionDistance <= 0.0f) return;
  btRigidBody& a = *_bodyA;
  btRigidBody* b = _bodyB;
  const float wa = a.getInvMass();
  const float wb = b ? b->getInvMass() : 0.0f;
  if (wa + wb <= 0.0f) return;
  const btVector3 pa = a.getWorldTransform() * ToBt(_pivotA);
  const btVector3 pb = b ? b->getWorldTransform() * ToBt(_pivotB) : ToBt(_pivotB);
  const btVector3 gap = pb - pa;
  const float distance = gap.length();
  if (distance <= _projectionDistance) return;
  const btVector3 along = gap / distance;
  const btVector3 closing = along * (distance - _projectionDistance);
  // From each body's origin to its anchor; moving a body leaves it as it is.
  const btVector3 armA = pa - a.getWorldTransform().getOrigin();
  const btVector3 armB = b ? pb - b->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
  const btVector3 va = a.getVelocityInLocalPoint(armA);
  const btVector3 vb = b ? b->getVelocityInLocalPoint(armB) : btVector3(0, 0, 0);
  const float parting = std::max(0.0f, -(va - vb).dot(along));
  auto shift = [](btRigidBody& body, const btVector3& by) {
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(pose.getOrigin() + by);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
  };
  const float shareA = wa / (wa + wb), shareB = wb / (wa + wb);
  if (wa > 0.0f) shift(a, closing * shareA);
  if (b && wb > 0.0f) shift(*b, -closing * shareB);
  if (parting <= 0.0f) return;
  const btVector3 turnA = armA.cross(along), turnB = armB.cross(along);
  // The inverse of the pair's mass as the anchors feel it along the gap.
  float inverseMass = wa + wb + turnA.dot(a.getInvInertiaTensorWorld() * turnA);
  if (b) inverseMass += turnB.dot(b->getInvInertiaTensorWorld() * turnB);
  if (inverseMass <= 0.0f) return;
  const btVector3 impulse = along * (parting / inverseMass);
  a.applyImpulse(impulse, armA);
  if (b) b->applyImpulse(-impulse, armB);
}

std::unique_ptr<btTypedConstraint> FixedJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const {
  return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

std::unique_ptr<btTypedConstraint> BallJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                     const btTransform& frameB) const {
  return std::make_unique<btPoint2PointConstraint>(a, b, frameA.getOrigin(), frameB.getOrigin());
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
  _useLimits = use;
  _min = std::min(minDegrees, maxDegrees);
  _max = std::max(minDegrees, maxDegrees);
  Invalidate();
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
  t.Base<Joint>();
  PELORIN_FIELD(t, _useLimits);
  PELORIN_FIELD(t, _min);
  PELORIN_FIELD(t, _max);
}

void HingeJoint::OnValidate() {
  if (_min > _max) std::swap(_min, _max);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const {
  // Bullet hinges turn about the frames' z axis; ours are built along x, so turn them about y.
  const btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
  auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA * toZ, frameB * toZ);
  if (_useLimits) hinge->setLimit(Radians(_min), Radians(_max));
  return hinge;
}

void ConeTwistJoint::SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
  _swing1 = std::abs(swing1Degrees);
  _swing2 = std::abs(swing2Degrees);
  _twist = std::abs(twistDegrees);
  Invalidate();
}

void ConeTwistJoint::Reflect(TypeBuilder<ConeTwistJoint>& t) {
  t.Base<Joint>();
  PELORIN_FIELD(t, _swing1);
  PELORIN_FIELD(t, _swing2);
  PELORIN_FIELD(t, _twist);
}

void ConeTwistJoint::OnValidate() {
  _swing1 = std::abs(_swing1);
  _swing2 = std::abs(_swing2);
  _twist = std::abs(_twist);
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                          const btTransform& frameB) const {
  auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
  joint->setLimit(Radians(_swing1), Radians(_swing2), Radians(_twist));
  return joint;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::FixedJoint);
PELORIN_REGISTER_COMPONENT(pelorin::engine::BallJoint);
PELORIN_REGISTER_COMPONENT(pelorin::engine::HingeJoint);
PELORIN_REGISTER_COMPONENT(pelorin::engine::ConeTwistJoint);
