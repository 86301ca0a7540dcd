/*
 * Joins the bodies of consecutive links with rope constraints, one segment between each pair of
 * neighbours, and reels the segments in or out. Rebuild measures the rest lengths,
 * BeforePhysicsStep changes them by the links' speeds, and UpdateConstraint carries the result
 * into the physics world. DropConstraint undoes that when an end can't be resolved, a body leaves
 * or the cable is disabled. Solve and GetPoints work from the same rest lengths, one to pull
 * overstretched ends together and the other to give the cable's curve.
 */
#include "engine/cable/Cable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/cable/RopeConstraint.h"
#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

namespace {
// Zero stands for an end that can't be moved, a fixed point or a kinematic body, so Solve gives
// the whole correction to the other end.
float InverseMass(const Rigidbody* body) { return body && !body->IsKinematic() ? 1.0f / body->GetMass() : 0.0f; }
// An end without a body is tied to Bullet's shared fixed body, since a constraint needs two.
btRigidBody& NativeOf(Rigidbody* body) { return body ? *body->NativeBody() : btTypedConstraint::getFixedBody(); }
btVector3 LocalPivot(btRigidBody& body, const Vector3& world) {
  return body.getCenterOfMassTransform().inverse() * ToBt(world);
}
}  // namespace

Cable::Cable() = default;
Cable::~Cable() = default;

// Only stores the list. A changed number of links is picked up at the next physics step; with the
// same number the rest lengths are not measured again until Rebuild runs.
void Cable::SetLinks(std::vector<CableLink> links) { _links = std::move(links); }

CableLink Cable::GetLink(std::size_t index) const {
  if (index >= _links.size())
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  return _links[index];
}

void Cable::SetLink(std::size_t index, const CableLink& link) {
  if (index >= _links.size())
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  _links[index] = link;
}

void Cable::Reflect(TypeBuilder<Cable>& t) { PELORIN_FIELD(t, _links); }

void Cable::OnEnable() {
  PhysicsWorld::Of(GetEngine()).AddListener(*this);
  Rebuild();
  // A loaded scene enables its components one by one, so a link's body may not be in the world yet.
  End a;
  // One link that names a body but can't be resolved is enough to measure again at the first step.
  // Links without a body are not waited for.
  for (std::size_t i = 0; i < _links.size() && !_rebuildAtStep; ++i)
    _rebuildAtStep = _links[i].body.IsSet() && !ResolveEnd(i, a);
}

void Cable::OnDisable() {
  for (Segment& s : _segments) DropConstraint(s);
  // GetModule lets this work when the physics world is already gone.
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveListener(*this);
}

// False means the link has no usable holder. True with a null body means the end is a fixed point
// in the world.
bool Cable::ResolveEnd(std::size_t link, End& end) const {
  const CableBody* holder = _links[link].body.Get();
  return holder && holder->GetAttachment(end.body, end.point);
}

void Cable::Rebuild() {
  _rebuildAtStep = false;
  const std::size_t count = _links.size() < 2 ? 0 : _links.size() - 1;
  // Surplus segments leave the world before the resize destroys them, or the world would keep
  // pointers to dead constraints.
  for (std::size_t i = count; i < _segments.size(); ++i) DropConstraint(_segments[i]);
  _segments.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    Segment& s = _segments[i];
    End a, b;
    if (!ResolveEnd(i, a) || !ResolveEnd(i + 1, b)) {
      DropConstraint(s);
      s.restLength = 0.0f;
      continue;
    }
    // The straight distance plus the slack of both links: ends 5 apart with slacks 0.5 and 0.25
    // give 5.75. An inner link's slack counts in both segments it joins, and negative slack counts
    // as none.
    s.restLength =
        glm::length(b.point - a.point) + std::max(_links[i].slack, 0.0f) + std::max(_links[i + 1].slack, 0.0f);
    // A disabled cable is only measured; its constraints are made once it is enabled.
    if (IsActiveAndEnabled()) UpdateConstraint(s, a, b, i);
  }
}

void Cable::BeforePhysicsStep(float dt) {
  // A new link list that nobody rebuilt yet: its segments must match it before they are read.
  const std::size_t segmentsForLinks = _links.size() < 2 ? 0 : _links.size() - 1;
  if (_rebuildAtStep || _segments.size() != segmentsForLinks) Rebuild();
  for (std::size_t i = 0; i < _segments.size(); ++i) {
    Segment& s = _segments[i];
    // Each segment reels at its first link's speed. The last link starts no segment, so its speed
    // is added to the last one: speeds 1, 2 and 3 reel the two segments at 1 and 5.
    float speed = _links[i].cableSpawnSpeed;
    if (i + 1 == _segments.size()) speed += _links[i + 1].cableSpawnSpeed;
    // Reeling in stops at zero: a length of 0.01 at speed -2 over 0.02 s would be -0.03 and
    // becomes 0. This runs before the ends are resolved, so the length keeps changing while one is
    // missing.
    s.restLength = std::max(0.0f, s.restLength + speed * dt);
    End a, b;
    if (!ResolveEnd(i, a) || !ResolveEnd(i + 1, b)) {
      DropConstraint(s);
      continue;
    }
    UpdateConstraint(s, a, b, i);
    // Reeling changes the length without moving anything yet; sleeping ends must feel it.
    if (speed != 0.0f) {
      if (a.body) a.body->WakeUp();
      if (b.body) b.body->WakeUp();
    }
  }
}

void Cable::UpdateConstraint(Segment& s, const End& a, const End& b, std::size_t index) {
  // Two fixed points leave nothing for a rope to pull.
  if (!a.body && !b.body) {
    DropConstraint(s);
    return;
  }
  // Holders are compared as well as bodies, because another holder on the same body must get its
  // own attach and detach calls.
  const bool same = s.constraint && s.bodyA.Get() == a.body && s.bodyB.Get() == b.body &&
                    s.holderA.Get() == _links[index].body.Get() && s.holderB.Get() == _links[index + 1].body.Get();
  btRigidBody& nativeA = NativeOf(a.body);
  btRigidBody& nativeB = NativeOf(b.body);
  if (!same) {
    DropConstraint(s);
    s.constraint = std::make_unique<RopeConstraint>(nativeA, nativeB, LocalPivot(nativeA, a.point),
                                                    LocalPivot(nativeB, b.point), s.restLength);
    s.bodyA = a.body;
    s.bodyB = b.body;
    s.holderA = _links[index].body;
    s.holderB = _links[index + 1].body;
    PhysicsWorld::Of(GetEngine()).AddConstraint(*s.constraint, false);
    // Only ends with a body are reported, which matches the detach calls in DropConstraint.
    if (a.body) s.holderA->OnCableAttached(*a.body);
    if (b.body) s.holderB->OnCableAttached(*b.body);
  }
  // Done for kept constraints too, because the attachment points and the length can change between
  // steps.
  s.constraint->SetPivots(LocalPivot(nativeA, a.point), LocalPivot(nativeB, b.point));
  s.constraint->SetLength(s.restLength);
}

void Cable::DropConstraint(Segment& s) {
  if (!s.constraint) return;
  // The world must let go of the constraint before it is destroyed.
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveConstraint(*s.constraint);
  // Cleared before the holders are told, so a callback that leads back here for this segment
  // returns at the first check.
  s.constraint.reset();
  // A holder or body that no longer exists gets no call.
  if (s.holderA && s.bodyA) s.holderA->OnCableDetached(*s.bodyA);
  if (s.holderB && s.bodyB) s.holderB->OnCableDetached(*s.bodyB);
  s.bodyA.Reset();
  s.bodyB.Reset();
  s.holderA.Reset();
  s.holderB.Reset();
}

// A constraint refers to its bodies directly, so it has to go before the body does. The segment
// keeps its rest length, and a later step can connect it again.
void Cable::OnBodyLeaving(btRigidBody& body) {
  for (Segment& s : _segments)
    if (s.constraint && (&s.constraint->getRigidBodyA() == &body || &s.constraint->getRigidBodyB() == &body))
      DropConstraint(s);
}

// Corrects positions and velocities directly, without the constraints. It is a single pass in link
// order, so a later segment sees the moves of the earlier ones and can stretch them again.
void Cable::Solve() {
  for (std::size_t i = 0; i < _segments.size(); ++i) {
    End a, b;
    if (!ResolveEnd(i, a) || !ResolveEnd(i + 1, b)) continue;
    const float wa = InverseMass(a.body), wb = InverseMass(b.body);
    const float total = wa + wb;
    const Vector3 gap = b.point - a.point;
    const float distance = glm::length(gap);
    // Skips segments with two immovable ends, those within their length, and ends too close
    // together to give a direction.
    if (total <= 0.0f || distance <= _segments[i].restLength || distance < 1e-6f) continue;
    const Vector3 along = gap / distance;
    const float excess = distance - _segments[i].restLength;
    // The speed at which the ends move apart along the rope. Only a positive value is removed
    // below, so ends coming together keep their motion.
    const float parting = glm::dot(
        (b.body ? b.body->GetVelocity() : Vector3(0.0f)) - (a.body ? a.body->GetVelocity() : Vector3(0.0f)), along);
    if (a.body && wa > 0.0f) {
      // The excess is shared by inverse mass: with masses 1 and 3 and an excess of 0.4, the
      // lighter end moves 0.3 and the heavier 0.1.
      a.body->GetTransform().Translate(along * (excess * wa / total));
      if (parting > 0.0f) a.body->SetVelocity(a.body->GetVelocity() + along * (parting * wa / total));
    }
    if (b.body && wb > 0.0f) {
      b.body->GetTransform().Translate(-along * (excess * wb / total));
      if (parting > 0.0f) b.body->SetVelocity(b.body->GetVelocity() - along * (parting * wb / total));
    }
  }
}

float Cable::GetRestLength(std::size_t segment) const {
  return segment < _segments.size() ? _segments[segment].restLength : 0.0f;
}

float Cable::GetDistance(std::size_t segment) const {
  End a, b;
  // Zero also stands for a segment that doesn't exist or has an unresolved end, so it doesn't
  // prove that the ends touch.
  if (segment >= _segments.size() || !ResolveEnd(segment, a) || !ResolveEnd(segment + 1, b)) return 0.0f;
  return glm::length(b.point - a.point);
}

bool Cable::IsSegmentActive(std::size_t segment) const {
  return segment < _segments.size() && _segments[segment].constraint != nullptr;
}

std::vector<Vector3> Cable::GetPoints(int pointsPerSegment) const {
  std::vector<Vector3> points;
  // At least two points, since the step along the segment divides by n - 1.
  const int n = std::max(pointsPerSegment, 2);
  const PhysicsWorld* world = GetEngine().GetModule<PhysicsWorld>();
  Vector3 down = world ? world->GetGravity() : Vector3(0.0f, -1.0f, 0.0f);
  // Without gravity there is no direction to normalize, so the slack hangs along negative y.
  down = glm::length(down) > 0.0f ? glm::normalize(down) : Vector3(0.0f, -1.0f, 0.0f);
  for (std::size_t i = 0; i < _segments.size(); ++i) {
    End a, b;
    if (!ResolveEnd(i, a) || !ResolveEnd(i + 1, b)) continue;
    const float distance = glm::length(b.point - a.point);
    const float length = _segments[i].restLength;
    // A parabola of the same arc length: L ≈ d + 8h²/(3d), so the sag h = √(3d(L − d)/8).
    float sag = length > distance ? std::sqrt(3.0f * distance * (length - distance) / 8.0f) : 0.0f;
    sag = std::min(sag, 0.5f * length);
    // Later segments leave out their first point, which the one before already added: two resolved
    // segments of 10 points give 19.
    for (int k = (points.empty() ? 0 : 1); k < n; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(n - 1);
      // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the curve meets the links and
      // hangs by the full sag in the middle.
      points.push_back(a.point + (b.point - a.point) * t + down * (sag * 4.0f * t * (1.0f - t)));
    }
  }
  return points;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Cable);
