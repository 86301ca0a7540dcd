#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace pelorin::engine {

/// The built-in shapes, sized like the usual engine primitives: a unit box; a sphere of diameter 1; a
/// capsule and a cylinder of diameter 1 and height 2 along y; a 10 x 10 plane in x-z facing +y. None is
/// no shape at all (a renderer whose mesh is left to code).
enum class PrimitiveType { None = -1, Box, Sphere, Capsule, Cylinder, Plane };

/// Triangles with one normal per face (flat shading): every three positions are one triangle, wound
/// counter-clockwise seen from outside. Immutable once shared, so renderers and backends can hold it.
class Mesh {
 public:
  struct Vertex {
    Vector3 position;
    Vector3 normal;
  };

  explicit Mesh(std::vector<Vertex> vertices);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  std::size_t TriangleCount() const { return _vertices.size() / 3; }
  Vector3 BoundsMin() const { return _min; }
  Vector3 BoundsMax() const { return _max; }

  /// The shared mesh of a primitive, made on first use; nullptr for None.
  static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

  /// Builds flat-shaded triangles from corner triples of a shape that is convex around `centre`: each
  /// triangle is wound to face away from it and gets its face normal; degenerate ones are dropped.
  static std::vector<Vertex> FlatTriangles(const std::vector<Vector3>& corners, Vector3 centre = Vector3(0.0f));

 private:
  std::vector<Vertex> _vertices;
  Vector3 _min{0.0f};
  Vector3 _max{0.0f};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace pelorin::engine
