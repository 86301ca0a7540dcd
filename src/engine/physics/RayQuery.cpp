#include "engine/physics/RayQuery.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

namespace {

/// The ray in world space, with what every box test needs precomputed.
struct WorldRay {
  btVector3 origin;
  btVector3 direction;  // unit
  // 1 / direction; a zero component gets a huge finite value instead, so a slab test never forms 0 × ∞.
  btVector3 inverse;
  float length;
  LayerMask mask;
  bool triggers;
};

/// Where the ray enters an axis-aligned box, clamped to [0, limit]; false when it misses within that.
inline bool EntersBounds(const WorldRay& ray, const btVector3& lo, const btVector3& hi, float limit, float& enter) {
  float t0 = 0.0f, t1 = limit;
  for (int i = 0; i < 3; ++i) {
    float a = (lo[i] - ray.origin[i]) * ray.inverse[i];
    float b = (hi[i] - ray.origin[i]) * ray.inverse[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  enter = t0;
  return t0 <= t1;
}

// ---------------------------------------------------------------------------------------------------
// Closed-form entries, each in the shape's own frame with a unit direction. A hit needs the origin
// outside the shape and the entry strictly before limit, as in Bullet's convex ray test.

bool EntersBox(const btVector3& o, const btVector3& d, const btVector3& half, float limit, float& t,
               btVector3& normal) {
  float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    const float inverse = 1.0f / d[i];
    float a = (-half[i] - o[i]) * inverse, b = (half[i] - o[i]) * inverse;
    if (a > b) std::swap(a, b);
    if (a > enter) {
      enter = a;
      axis = i;
    }
    leave = std::min(leave, b);
  }
  if (axis < 0 || enter > leave || !(enter > 0.0f) || !(enter < limit)) return false;
  t = enter;
  normal.setZero();
  normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

/// o is the origin relative to the sphere's centre.
bool EntersSphere(const btVector3& o, const btVector3& d, float radius, float limit, float& t, btVector3& normal) {
  const float r2 = radius * radius;
  if (o.length2() <= r2) return false;
  const float along = o.dot(d);
  if (along >= 0.0f) return false;  // outside and heading away
  // The half chord from the closest point of the line, rather than from b² - c: no cancellation when far.
  const btVector3 closest = o - d * along;
  const float h2 = r2 - closest.length2();
  if (h2 < 0.0f) return false;
  t = -along - std::sqrt(h2);
  if (!(t > 0.0f) || !(t < limit)) return false;
  normal = (o + d * t) / radius;
  return true;
}

/// A capsule along local axis k: the segment ±halfHeight on it, swept by radius.
bool EntersCapsule(const btVector3& o, const btVector3& d, int k, float halfHeight, float radius, float limit, float& t,
                   btVector3& normal) {
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  btVector3 fromAxis = o;
  fromAxis[k] -= std::clamp(o[k], -halfHeight, halfHeight);
  if (fromAxis.length2() <= radius * radius) return false;  // starts inside

  float best = limit;
  bool found = false;
  // The side: the infinite cylinder, kept where the entry lies between the caps.
  const float a = d[i] * d[i] + d[j] * d[j];
  const float b = o[i] * d[i] + o[j] * d[j];
  const float c = o[i] * o[i] + o[j] * o[j] - radius * radius;
  if (c > 0.0f && b < 0.0f && a > 0.0f) {
    const float disc = b * b - a * c;
    if (disc < 0.0f) return false;  // misses the cylinder, so the whole capsule
    const float side = c / (-b + std::sqrt(disc));
    const float y = o[k] + d[k] * side;
    if (side > 0.0f && side < best && std::abs(y) <= halfHeight) {
      best = side;
      normal = o + d * side;
      normal[k] = 0.0f;
      normal /= radius;
      found = true;
    }
  }
  // The caps: the first entry into the union is the first entry into any of its parts.
  for (const float end : {halfHeight, -halfHeight}) {
    btVector3 centre(0.0f, 0.0f, 0.0f);
    centre[k] = end;
    float capT;
    btVector3 capNormal;
    if (EntersSphere(o - centre, d, radius, best, capT, capNormal)) {
      best = capT;
      normal = capNormal;
      found = true;
    }
  }
  if (found) t = best;
  return found;
}

/// Bullet's own ray test on one shape: the nearest crossing, with its normal in world space.
struct NearestCrossing : btCollisionWorld::RayResultCallback {
  btTransform pose;
  btVector3 normal{0.0f, 0.0f, 0.0f};
  bool found = false;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : pose.getBasis() * r.m_hitNormalLocal;
    found = true;
    // Returning the new fraction makes a mesh report only nearer triangles from here on.
    return r.m_hitFraction;
  }
};

bool EntersByBullet(const WorldRay& ray, const btCollisionObject& object, const btCollisionShape& shape,
                    const btTransform& pose, float limit, float& t, btVector3& normal) {
  const btTransform from(btMatrix3x3::getIdentity(), ray.origin);
  const btTransform to(btMatrix3x3::getIdentity(), ray.origin + ray.direction * ray.length);
  NearestCrossing crossing;
  crossing.pose = pose;
  crossing.m_closestHitFraction = std::min(limit / ray.length, 1.0f);
  // Bullet's signature wants mutable objects; the test only reads them.
  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), &shape, pose, crossing);
  if (!crossing.found || !(crossing.normal.length2() > 0.0f)) return false;
  t = crossing.m_closestHitFraction * ray.length;
  normal = crossing.normal;
  return t < limit;
}

// ---------------------------------------------------------------------------------------------------

Collider* ColliderOf(const btCollisionObject& object, int child) {
  if (object.getUserIndex() == kTagCollider) return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kTagBody) return nullptr;
  const auto& colliders = static_cast<const Rigidbody*>(object.getUserPointer())->Colliders();
  if (colliders.empty()) return nullptr;
  if (child >= 0 && static_cast<std::size_t>(child) < colliders.size())
    return colliders[static_cast<std::size_t>(child)];
  return colliders.front();
}

bool Accepts(const Collider* collider, const WorldRay& ray) {
  if (!collider || !collider->IsAlive()) return false;
  if (!((ray.mask >> (collider->GetEntity().GetLayer() & 31)) & 1u)) return false;
  return ray.triggers || !collider->IsTrigger();
}

/// Tests one shape (a compound's children each in turn) and hands what it meets to the sink.
template <class Sink>
void TestShape(const WorldRay& ray, const btCollisionObject& object, const btCollisionShape& shape,
               const btTransform& pose, int child, Sink& sink) {
  const int type = shape.getShapeType();
  if (type == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      TestShape(ray, object, *compound.getChildShape(i), pose * compound.getChildTransform(i), child < 0 ? i : child,
                sink);
    return;
  }
  Collider* collider = ColliderOf(object, child);
  if (!Accepts(collider, ray)) return;

  const float limit = sink.Limit();
  float t = 0.0f;
  btVector3 normal;
  bool hit = false;
  switch (type) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      hit = EntersBox(pose.invXform(ray.origin), ray.direction * pose.getBasis(), box.getHalfExtentsWithMargin(), limit,
                      t, normal);
      if (hit) normal = pose.getBasis() * normal;
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const auto& sphere = static_cast<const btSphereShape&>(shape);
      hit = EntersSphere(ray.origin - pose.getOrigin(), ray.direction, sphere.getRadius(), limit, t, normal);
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      hit = EntersCapsule(pose.invXform(ray.origin), ray.direction * pose.getBasis(), capsule.getUpAxis(),
                          capsule.getHalfHeight(), capsule.getRadius(), limit, t, normal);
      if (hit) normal = pose.getBasis() * normal;
      break;
    }
    default:
      hit = EntersByBullet(ray, object, shape, pose, limit, t, normal);
      break;
  }
  if (hit) sink.Add(collider, t, normal);
}

template <class Sink>
void TestProxy(const WorldRay& ray, const btBroadphaseProxy& proxy, Sink& sink) {
  if (!(static_cast<LayerMask>(proxy.m_collisionFilterGroup) & ray.mask)) return;
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  if (!ray.triggers && (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return;
  TestShape(ray, object, *object.getCollisionShape(), object.getWorldTransform(), -1, sink);
}

/// A stack that lives in the frame for the usual tree depths and spills to the heap beyond.
template <class T, std::size_t N>
class SmallStack {
 public:
  bool Empty() const { return _size == 0; }
  void Push(const T& value) {
    if (_size < N) _inline[_size] = value;
    else _spill.push_back(value);
    ++_size;
  }
  T Pop() {
    --_size;
    if (_size < N) return _inline[_size];
    T value = _spill.back();
    _spill.pop_back();
    return value;
  }

 private:
  std::array<T, N> _inline;
  std::vector<T> _spill;
  std::size_t _size = 0;
};

/// Walks both broadphase trees nearest box first. A box is opened only while it begins before the
/// sink's limit, which a closest cast shrinks to its nearest hit so far.
template <class Sink>
void Walk(const btDbvtBroadphase& broadphase, const WorldRay& ray, Sink& sink) {
  struct Entry {
    const btDbvtNode* node;
    float enter;
  };
  SmallStack<Entry, 64> stack;
  auto pushPair = [&](const btDbvtNode* a, const btDbvtNode* b) {
    const float limit = sink.Limit();
    float ea = 0.0f, eb = 0.0f;
    const bool hitA = a && EntersBounds(ray, a->volume.Mins(), a->volume.Maxs(), limit, ea);
    const bool hitB = b && EntersBounds(ray, b->volume.Mins(), b->volume.Maxs(), limit, eb);
    // The nearer goes on top, so it is opened first.
    if (hitA && hitB && ea < eb) {
      stack.Push({b, eb});
      stack.Push({a, ea});
      return;
    }
    if (hitA) stack.Push({a, ea});
    if (hitB) stack.Push({b, eb});
  };
  pushPair(broadphase.m_sets[0].m_root, broadphase.m_sets[1].m_root);
  while (!stack.Empty()) {
    const Entry entry = stack.Pop();
    if (entry.enter > sink.Limit()) continue;  // a nearer hit came in after it was pushed
    const btDbvtNode* node = entry.node;
    if (node->isleaf()) TestProxy(ray, *static_cast<const btBroadphaseProxy*>(node->data), sink);
    else pushPair(node->childs[0], node->childs[1]);
  }
}

RayQuery::Hit MakeHit(Collider* collider, float distance, const btVector3& normal) {
  return RayQuery::Hit{collider, distance, glm::normalize(FromBt(normal))};
}

struct NearestSink {
  float limit;
  RayQuery::Hit hit;
  bool found = false;
  float Limit() const { return limit; }
  void Add(Collider* collider, float distance, const btVector3& normal) {
    limit = distance;
    hit = MakeHit(collider, distance, normal);
    found = true;
  }
};

struct EverySink {
  float limit;
  std::vector<RayQuery::Hit>& hits;
  float Limit() const { return limit; }
  void Add(Collider* collider, float distance, const btVector3& normal) {
    hits.push_back(MakeHit(collider, distance, normal));
  }
};

}  // namespace

RayQuery::RayQuery(const btDbvtBroadphase& broadphase, const Vector3& origin, const Vector3& direction, float length,
                   LayerMask mask, bool triggers)
    : _broadphase(broadphase),
      _origin(origin),
      _direction(direction),
      _length(length),
      _mask(mask),
      _triggers(triggers) {}

namespace {
WorldRay MakeWorldRay(const Vector3& origin, const Vector3& direction, float length, LayerMask mask, bool triggers) {
  WorldRay ray{ToBt(origin), ToBt(direction), btVector3(0, 0, 0), length, mask, triggers};
  for (int i = 0; i < 3; ++i) ray.inverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
  return ray;
}
}  // namespace

bool RayQuery::Closest(Hit& hit) const {
  const WorldRay ray = MakeWorldRay(_origin, _direction, _length, _mask, _triggers);
  NearestSink sink{_length, {}};
  Walk(_broadphase, ray, sink);
  if (sink.found) hit = sink.hit;
  return sink.found;
}

void RayQuery::All(std::vector<Hit>& hits) const {
  const WorldRay ray = MakeWorldRay(_origin, _direction, _length, _mask, _triggers);
  EverySink sink{_length, hits};
  Walk(_broadphase, ray, sink);
}

}  // namespace pelorin::engine
