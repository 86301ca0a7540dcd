/*
 * Generates the built-in shapes as flat-shaded triangles. The shape functions emit bare corner
 * triples without regard to winding, and FlatTriangles turns each triangle outward, adds its
 * normal and drops those without area. Primitive() runs that path once per shape and keeps the
 * result, so later calls share one mesh. The constructor measures the bounds, which stay fixed
 * because nothing here changes the vertices afterwards.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

namespace pelorin::engine {

namespace {

constexpr float kPi = 3.14159265358979f;

void AddQuad(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

std::vector<Vector3> BoxCorners() {
  std::vector<Vector3> out;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-h, h}) {
      Vector3 p[4];
      // The two axes that span the face: for axis 1 (y), u is 2 (z) and v is 0 (x). Both sides use
      // the same corner order, so one of each pair comes out wound inward until FlatTriangles
      // swaps it.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const float s[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
      for (int i = 0; i < 4; ++i) {
        p[i][axis] = side;
        p[i][u] = s[i][0];
        p[i][v] = s[i][1];
      }
      AddQuad(out, p[0], p[1], p[2], p[3]);
    }
  return out;
}

// A ring-and-segment surface of revolution about y: profile(i) gives (radius, y) for ring i. Rings
// of radius 0 close the poles.
template <class Profile>
std::vector<Vector3> Revolve(int segments, int rings, Profile profile) {
  std::vector<Vector3> out;
  auto at = [&](int ring, int seg) {
    const auto [r, y] = profile(ring);
    const float a = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(segments);
    return Vector3(r * std::cos(a), y, r * std::sin(a));
  };
  // Each pass joins ring `ring` to the next, so the profile is asked for rings + 1 values, 0 to
  // `rings` inclusive. Where a ring has radius 0, two corners of the quad coincide and one of its
  // triangles has no area; FlatTriangles drops it.
  for (int ring = 0; ring < rings; ++ring)
    for (int seg = 0; seg < segments; ++seg)
      AddQuad(out, at(ring, seg), at(ring, seg + 1), at(ring + 1, seg + 1), at(ring + 1, seg));
  return out;
}

std::vector<Vector3> SphereCorners() {
  const int rings = 10;
  return Revolve(16, rings, [&](int ring) {
    // Runs from the bottom pole to the top: ring 0 gives (0, -0.5), ring 5 the equator (0.5, 0)
    // and ring 10 the top at y = 0.5.
    const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    return std::array<float, 2>{0.5f * std::sin(phi), -0.5f * std::cos(phi)};
  });
}

std::vector<Vector3> CapsuleCorners() {
  // Two hemispheres of radius 0.5 around y = -0.5 and y = 0.5, joined by the side wall.
  const int cap = 4;
  // Nine bands need ten rings: 0 to 4 form the lower cap, 5 to 9 the upper. Ring 4 is (0.5, -0.5)
  // and ring 5 is (0.5, 0.5), so the band between them is the side wall.
  return Revolve(16, 2 * cap + 1, [&](int ring) {
    if (ring <= cap) {
      const float phi = 0.5f * kPi * static_cast<float>(ring) / cap;
      return std::array<float, 2>{0.5f * std::sin(phi), -0.5f - 0.5f * std::cos(phi)};
    }
    const float phi = 0.5f * kPi * static_cast<float>(ring - cap - 1) / cap;
    return std::array<float, 2>{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)};
  });
}

std::vector<Vector3> CylinderCorners() {
  // The three bands are the bottom disc, the wall and the top disc; the zero radii at both ends
  // close the discs at their centres.
  const std::array<std::array<float, 2>, 4> profile = {{{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}}};
  return Revolve(20, 3, [&](int ring) { return profile[static_cast<std::size_t>(ring)]; });
}

std::vector<Vector3> PlaneCorners() {
  std::vector<Vector3> out;
  AddQuad(out, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
  return out;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices) : _vertices(std::move(vertices)) {
  if (_vertices.empty()) return;
  // Starts from a real vertex rather than the zero defaults, which would pull the origin into the
  // bounds of a mesh lying away from it. An empty mesh keeps zero bounds.
  _min = _max = _vertices.front().position;
  for (const Vertex& v : _vertices) {
    _min = glm::min(_min, v.position);
    _max = glm::max(_max, v.position);
  }
}

std::vector<Mesh::Vertex> Mesh::FlatTriangles(const std::vector<Vector3>& corners, Vector3 centre) {
  std::vector<Vertex> out;
  out.reserve(corners.size());
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    Vector3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
    Vector3 n = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area. Skipping tiny values also keeps the
    // division below from blowing up.
    const float area = glm::length(n);
    if (area < 1e-7f) continue;
    n /= area;
    // A face through the centre (the plane) cannot tell out from in; it keeps its +y side up.
    float facing = glm::dot(n, (a + b + c) / 3.0f - centre);
    // The plane's first triangle has n = (0, -1, 0) and facing 0, so n.y = -1 takes over and the
    // swap below turns it to +y.
    if (std::abs(facing) < 1e-5f) facing = n.y;
    if (facing < 0.0f) {
      // Swapping two corners reverses the winding, so the normal has to be negated with it to stay
      // in agreement.
      std::swap(b, c);
      n = -n;
    }
    out.push_back({a, n});
    out.push_back({b, n});
    out.push_back({c, n});
  }
  return out;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
  static std::array<std::shared_ptr<const Mesh>, 5> cache;
  // Files may give the kind by number, so anything outside the known shapes is no shape.
  const auto index = static_cast<std::size_t>(static_cast<int>(type));
  if (type == PrimitiveType::None || index >= cache.size()) return nullptr;
  auto& slot = cache[index];
  if (!slot) {
    std::vector<Vector3> corners;
    switch (type) {
      case PrimitiveType::Box:
        corners = BoxCorners();
        break;
      case PrimitiveType::Sphere:
        corners = SphereCorners();
        break;
      case PrimitiveType::Capsule:
        corners = CapsuleCorners();
        break;
      case PrimitiveType::Cylinder:
        corners = CylinderCorners();
        break;
      case PrimitiveType::Plane:
        corners = PlaneCorners();
        break;
      case PrimitiveType::None:
        break;
    }
    slot = std::make_shared<const Mesh>(FlatTriangles(corners));
  }
  return slot;
}

}  // namespace pelorin::engine
