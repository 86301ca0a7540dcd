#pragma once
// Conversions between our value types and Bullet's. Internal to the engine's physics, cable and puppet
// sources: include it only from .cpp files.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace pelorin::engine {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

/// What a Bullet collision object's user index says its user pointer is.
enum BulletUserTag : int { kTagCollider = 1, kTagBody = 2 };

}  // namespace pelorin::engine
