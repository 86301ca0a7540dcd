#pragma once
#include <vector>

#include "engine/core/Math.h"

struct btDbvtBroadphase;

namespace pelorin::engine {

class Collider;

/// One ray against everything in a Bullet broadphase. The broadphase trees are walked nearest box
/// first, and a closest cast stops opening boxes that begin beyond the nearest hit found so far. Boxes,
/// spheres and capsules (alone or as children of a compound) are met in closed form in the shape's own
/// frame; any other shape (hulls, triangle meshes) goes through Bullet's own single-object ray test.
///
/// What counts as a hit is what Bullet's ray test counts, with one difference: the shape is entered
/// (or touched) from outside strictly before the end of the ray, and a ray that starts inside a solid
/// shape does not meet it; the object's broadphase group is in the mask, triggers only when asked for,
/// and the collider is alive and on a layer of the mask. The difference: Bullet's convex cast stops once
/// the ray comes within 0.01 of a shape, so it also reports rays that pass that close without touching,
/// and puts its hits up to that far in front of the surface. Here a hit is where the surface is.
class RayQuery {
 public:
  struct Hit {
    Collider* collider = nullptr;
    /// From the ray's origin to the point, world units.
    float distance = 0.0f;
    /// Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal{0.0f};
  };

  /// A ray from origin along a unit direction, up to length world units (exclusive).
  RayQuery(const btDbvtBroadphase& broadphase, const Vector3& origin, const Vector3& direction, float length,
           LayerMask mask, bool triggers);

  /// The nearest hit; false when the ray meets nothing.
  bool Closest(Hit& hit) const;
  /// Every hit, one per collider (a mesh's nearest crossing), in no particular order; appended to hits.
  void All(std::vector<Hit>& hits) const;

 private:
  const btDbvtBroadphase& _broadphase;
  Vector3 _origin;
  Vector3 _direction;
  float _length;
  LayerMask _mask;
  bool _triggers;
};

}  // namespace pelorin::engine
