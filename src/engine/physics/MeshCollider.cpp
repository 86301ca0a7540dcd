/*
 * Turns vertices and triangle indices into a Bullet collision shape, either a convex hull or a
 * static triangle mesh. Data arrives through the setters, which end in ShapeChanged, or through
 * the reflected fields, which OnValidate filters. CreateShape bakes the scale into copied points,
 * so the stored vertices stay in local units.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace pelorin::engine {

// The array member holds raw pointers into the two vectors, so neither may grow or shrink once
// CreateShape has filled it in.
struct MeshCollider::MeshData {
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

// Defined here because deleting the MeshData held by _data needs its complete type, which the
// header only declares.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  // Integer division cuts off an incomplete last triangle: 8 indices become 6.
  _indices.resize(_indices.size() / 3 * 3);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  _convex = convex;
  ShapeChanged();
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
  t.Base<Collider>();
  PELORIN_FIELD(t, _vertices);
  PELORIN_FIELD(t, _indices);
  PELORIN_FIELD(t, _convex);
}

void MeshCollider::OnValidate() {
  // Bullet reads the triangles as they stand: an index past the vertices would read outside them.
  _indices.resize(_indices.size() / 3 * 3);
  std::vector<std::uint32_t> kept;
  kept.reserve(_indices.size());
  // A triangle is kept or dropped whole, so the rest stay aligned in threes. With 4 vertices, (0,
  // 1, 4) goes and (1, 2, 3) stays.
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    if (_indices[i] < _vertices.size() && _indices[i + 1] < _vertices.size() && _indices[i + 2] < _vertices.size())
      kept.insert(kept.end(), _indices.begin() + static_cast<std::ptrdiff_t>(i),
                  _indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  if (kept.size() != _indices.size())
    LogError("MeshCollider " + GetName() + ": dropped " + std::to_string((_indices.size() - kept.size()) / 3) +
             " triangles with indices past its " + std::to_string(_vertices.size()) + " vertices");
  _indices = std::move(kept);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
  // Without triangles even a non-convex collider gets a hull, so the mesh path below has at least
  // one triangle.
  if (_convex || _indices.empty()) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which recalcLocalAabb then does once for all the
    // points.
    for (const Vector3& v : _vertices) hull->addPoint(ToBt(v * scale), false);
    // A single point at the origin keeps the hull from being empty.
    if (_vertices.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    return hull;
  }
  // The triangle shape reads the arrays in place; they are rebuilt with it and kept beside it.
  auto data = std::make_unique<MeshData>();
  data->vertices.reserve(_vertices.size());
  for (const Vector3& v : _vertices) data->vertices.push_back(ToBt(v * scale));
  data->indices.assign(_indices.begin(), _indices.end());
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(data->indices.size() / 3);
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  mesh.m_triangleIndexStride = 3 * sizeof(int);
  mesh.m_numVertices = static_cast<int>(data->vertices.size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
  // The stride steps over the fourth, unused float that btVector3 carries.
  mesh.m_vertexStride = sizeof(btVector3);
  mesh.m_indexType = PHY_INTEGER;
  mesh.m_vertexType = PHY_FLOAT;
  data->array.addIndexedMesh(mesh, PHY_INTEGER);
  // The constructor builds the bounding volume tree from the triangles, so the array must be
  // filled before this line.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(&data->array, true);
  // Moving the pointer leaves MeshData at the same address, so the shape's pointer to its array
  // still holds.
  _data = std::move(data);
  return shape;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::MeshCollider);
