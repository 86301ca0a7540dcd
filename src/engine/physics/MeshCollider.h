#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace pelorin::engine {

/// A triangle mesh (static level geometry) or, with `convex`, the convex hull of its vertices, which may
/// also be part of a rigidbody. Vertices are in local units; indices come in threes.
class MeshCollider final : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;
  void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<Vector3>& Vertices() const { return _vertices; }
  bool IsConvexHull() const { return _convex; }
  void SetConvex(bool convex);

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  /// Keeps file values usable, as the setters do.
  void OnValidate() override;
  static void Reflect(TypeBuilder<MeshCollider>& t);
  bool CanJoinBody() const override { return _convex; }

 private:
  struct MeshData;
  /// Local units.
  std::vector<Vector3> _vertices;
  /// Three per triangle, into `_vertices`.
  std::vector<std::uint32_t> _indices;
  bool _convex = false;
  // The triangle shape points into this, so it lives as long as the collider.
  mutable std::unique_ptr<MeshData> _data;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::MeshCollider, "Pelorin.MeshCollider");
