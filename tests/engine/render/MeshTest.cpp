/*
 * Checks the built-in shapes and the building of flat triangles. The parameterised test goes
 * through each shape's vertices in threes and compares size, winding and normals; the last test
 * covers sharing and the dropping of triangles without area.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  Vector3 min, max;
};

class MeshPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshPrimitiveTest, HasTheUsualSizeAndOutwardFlatFaces) {
  const PrimitiveCase& c = GetParam();
  const MeshPtr mesh = Mesh::Primitive(c.type);
  ASSERT_GT(mesh->TriangleCount(), 0u);
  ASSERT_EQ(mesh->Vertices().size() % 3, 0u);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->BoundsMin()[axis], c.min[axis], 1e-4f) << c.name;
    EXPECT_NEAR(mesh->BoundsMax()[axis], c.max[axis], 1e-4f) << c.name;
  }
  const auto& v = mesh->Vertices();
  for (std::size_t i = 0; i < v.size(); i += 3) {
    // The cross product follows the order of the corners, so its direction shows the winding. Its
    // length does not matter, only the sign of the dot product below.
    const Vector3 face = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
    const Vector3 n = v[i].normal;
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Counter-clockwise seen from outside: the winding agrees with the normal...
    EXPECT_GT(glm::dot(face, n), 0.0f) << c.name << " triangle " << i / 3;
    // ...and the normal points away from the middle (the plane faces up).
    const Vector3 centroid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
    // The plane passes through the origin, so its centroids lie at right angles to the normal and
    // the dot product would be 0. It is checked for facing up instead.
    if (c.type == PrimitiveType::Plane) EXPECT_GT(n.y, 0.99f);
    else EXPECT_GT(glm::dot(n, centroid), 0.0f) << c.name << " triangle " << i / 3;
    EXPECT_EQ(v[i + 1].normal, n);
    EXPECT_EQ(v[i + 2].normal, n);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshPrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box", PrimitiveType::Box, Vector3(-0.5f), Vector3(0.5f)},
                      PrimitiveCase{"Sphere", PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveCase{"Capsule", PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveCase{"Plane", PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MeshTest, PrimitivesAreSharedAndDegenerateTrianglesDropped) {
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Box), Mesh::Primitive(PrimitiveType::Box));
  // The first three points lie on the x axis and span no area, so no normal can be found for them.
  // The other three form a real triangle and stay.
  const auto flat = Mesh::FlatTriangles({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 1}, {1, 0, 1}, {1, 1, 2}});
  EXPECT_EQ(flat.size(), 3u) << "the collinear triangle is gone";
}

}  // namespace
}  // namespace pelorin::testing
