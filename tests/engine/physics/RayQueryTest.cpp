#include "engine/physics/RayQuery.h"

#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::PhysicsTest;

// Bullet's convex ray test stops once the ray's point is within 0.01 of the shape (its subsimplex
// cast converges to a squared distance of 1e-4), so its hits stand up to that far in front of the
// surface, and a ray that passes that close to a shape counts as meeting it.
constexpr float kBulletSkin = 0.0115f;
// What the closed-form answers are held to, against Bullet's distance queries.
constexpr float kSurface = 2e-3f;

/// What a ray met, by collider: distance and normal.
struct Seen {
  float distance;
  Vector3 normal;
};
using SeenBy = std::map<const Collider*, Seen>;

/// Bullet's own ray test with the world's filter rules: the proxy's group in the mask, triggers only
/// when asked, and the collider (a compound's child by its index) alive and on a layer of the mask.
struct BulletRay : btCollisionWorld::RayResultCallback {
  LayerMask mask;
  bool triggers;
  SeenBy seen;
  float length;

  BulletRay(LayerMask m, bool t, float l) : mask(m), triggers(t), length(l) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return triggers || !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Collider* c = nullptr;
    if (r.m_collisionObject->getUserIndex() == kTagCollider) {
      c = static_cast<const Collider*>(r.m_collisionObject->getUserPointer());
    } else if (r.m_collisionObject->getUserIndex() == kTagBody) {
      const auto& list = static_cast<const Rigidbody*>(r.m_collisionObject->getUserPointer())->Colliders();
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      c = child >= 0 && static_cast<std::size_t>(child) < list.size() ? list[static_cast<std::size_t>(child)]
                                                                      : list.front();
    }
    if (!c || !((mask >> (c->GetEntity().GetLayer() & 31)) & 1u) || (!triggers && c->IsTrigger()))
      return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Seen s{r.m_hitFraction * length, glm::normalize(FromBt(n))};
    auto [at, fresh] = seen.emplace(c, s);
    if (!fresh && s.distance < at->second.distance) at->second = s;
    return m_closestHitFraction;  // keep every hit
  }
};

/// Where a collider's shape stands in the world, for Bullet's distance queries.
struct Placed {
  const btConvexShape* convex = nullptr;  // nullptr for a triangle mesh
  bool closedForm = false;                // a box, sphere or capsule
  btTransform pose;
  // Bullet's distance query rounds a box's corners by its margin; a copy without one is the box itself.
  std::unique_ptr<btBoxShape> sharpBox;
};

Placed Place(const Collider& c) {
  Placed placed;
  const btCollisionShape* shape = c.NativeShape();
  placed.convex = shape->isConvex() ? static_cast<const btConvexShape*>(shape) : nullptr;
  const int type = shape->getShapeType();
  placed.closedForm = type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
  if (type == BOX_SHAPE_PROXYTYPE) {
    placed.sharpBox = std::make_unique<btBoxShape>(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
    placed.sharpBox->setMargin(0.0f);
    placed.convex = placed.sharpBox.get();
  }
  if (const btCollisionObject* object = c.NativeObject()) {
    placed.pose = object->getWorldTransform();
    return placed;
  }
  const btRigidBody* body = c.GetAttachedRigidbody()->NativeBody();
  placed.pose = body->getWorldTransform();
  if (body->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i) == shape) placed.pose = placed.pose * compound->getChildTransform(i);
  }
  return placed;
}

/// Signed distance from a point to a convex shape, by Bullet's GJK and EPA.
float SignedDistance(const Placed& placed, const Vector3& point) {
  btGjkEpaSolver2::sResults results;
  return btGjkEpaSolver2::SignedDistance(ToBt(point), 0.0f, placed.convex, placed.pose, results);
}

/// The least signed distance along the ray's first length units and where it falls: the distance is
/// convex along a line, so a golden-section search finds it.
std::pair<float, float> Nearest(const Placed& placed, const Ray& ray, float length) {
  const float g = 0.5f * (std::sqrt(5.0f) - 1.0f);
  float a = 0.0f, b = length;
  float c = b - g * (b - a), d = a + g * (b - a);
  float fc = SignedDistance(placed, ray.GetPoint(c)), fd = SignedDistance(placed, ray.GetPoint(d));
  for (int i = 0; i < 48 && b - a > 1e-4f; ++i) {
    if (fc < fd) {
      b = d, d = c, fd = fc;
      c = b - g * (b - a);
      fc = SignedDistance(placed, ray.GetPoint(c));
    } else {
      a = c, c = d, fc = fd;
      d = a + g * (b - a);
      fd = SignedDistance(placed, ray.GetPoint(d));
    }
  }
  const float t = 0.5f * (a + b);
  return {SignedDistance(placed, ray.GetPoint(t)), t};
}

float Uniform(std::mt19937& random, float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(random);
}

Quaternion AnyRotation(std::mt19937& random) {
  const Vector3 axis(Uniform(random, -1, 1), Uniform(random, -1, 1), Uniform(random, -1, 1) + 1e-3f);
  return glm::angleAxis(Uniform(random, 0.0f, 6.283f), glm::normalize(axis));
}

class RayQueryTest : public PhysicsTest {
 protected:
  /// A box, sphere, capsule or convex hull of random size, on a random layer, sometimes a trigger.
  void AddShape(std::mt19937& random, Entity& e, bool mayTrigger) {
    e.SetLayer(static_cast<int>(random() % 5));
    Collider* c = nullptr;
    switch (random() % 7) {
      case 0:
      case 1:
        c = &e.AddComponent<BoxCollider>();
        static_cast<BoxCollider*>(c)->SetSize(
            Vector3(Uniform(random, 0.1f, 1.5f), Uniform(random, 0.1f, 1.5f), Uniform(random, 0.1f, 1.5f)));
        break;
      case 2:
      case 3:
        c = &e.AddComponent<SphereCollider>();
        static_cast<SphereCollider*>(c)->SetRadius(Uniform(random, 0.1f, 0.8f));
        break;
      case 4:
      case 5: {
        auto& capsule = e.AddComponent<CapsuleCollider>();
        capsule.SetRadius(Uniform(random, 0.1f, 0.5f));
        capsule.SetHeight(Uniform(random, 0.2f, 2.5f));
        capsule.SetDirection(static_cast<int>(random() % 3));
        c = &capsule;
        break;
      }
      default: {
        std::vector<Vector3> points;
        points.reserve(10);
        for (int i = 0; i < 10; ++i)
          points.emplace_back(Uniform(random, -0.6f, 0.6f), Uniform(random, -0.6f, 0.6f), Uniform(random, -0.6f, 0.6f));
        auto& hull = e.AddComponent<MeshCollider>();
        hull.SetConvex(true);
        hull.SetMesh(points, {});
        c = &hull;
      }
    }
    if (random() % 3 == 0) c->SetCenter(Vector3(Uniform(random, -0.3f, 0.3f), Uniform(random, -0.3f, 0.3f), 0.0f));
    if (mayTrigger && random() % 7 == 0) c->SetTrigger(true);
    colliders.push_back(c);
  }

  void Pose(std::mt19937& random, Entity& e, float spread) {
    e.GetTransform().SetLocalPosition(Vector3(Uniform(random, -spread, spread), Uniform(random, 0.0f, spread * 0.75f),
                                              Uniform(random, -spread, spread)));
    e.GetTransform().SetLocalRotation(AnyRotation(random));
    e.GetTransform().SetLocalScale(
        Vector3(Uniform(random, 0.5f, 2.0f), Uniform(random, 0.5f, 2.0f), Uniform(random, 0.5f, 2.0f)));
  }

  /// Static shapes, loose bodies, compound bodies whose children are rotated, scaled and on layers of
  /// their own, a triangle mesh and the ground.
  void BuildMixedWorld(unsigned seed) {
    std::mt19937 random(seed);
    colliders.push_back(Ground().GetComponent<BoxCollider>());
    for (int i = 0; i < 40; ++i) {
      Entity& e = world.Create("static" + std::to_string(i));
      Pose(random, e, 8.0f);
      AddShape(random, e, true);
    }
    for (int i = 0; i < 15; ++i) {
      Entity& e = world.Create("loose" + std::to_string(i));
      Pose(random, e, 8.0f);
      AddShape(random, e, false);
      e.AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 8; ++i) {
      Entity& root = world.Create("compound" + std::to_string(i));
      root.GetTransform().SetPosition(
          Vector3(Uniform(random, -7, 7), Uniform(random, 0.5f, 5), Uniform(random, -7, 7)));
      root.GetTransform().SetRotation(AnyRotation(random));
      if (i % 2) AddShape(random, root, false);
      root.AddComponent<Rigidbody>();
      for (int k = 0; k < 3; ++k) {
        Entity& child = world.Create("part", root);
        Pose(random, child, 1.2f);
        AddShape(random, child, false);
      }
    }
    // A bumpy sheet of triangles, met only through Bullet's own test.
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (int z = 0; z <= 4; ++z)
      for (int x = 0; x <= 4; ++x)
        vertices.emplace_back(x * 1.5f - 3.0f, Uniform(random, -0.4f, 0.4f), z * 1.5f - 3.0f);
    for (std::uint32_t z = 0; z < 4; ++z)
      for (std::uint32_t x = 0; x < 4; ++x) {
        const std::uint32_t i = z * 5 + x;
        indices.insert(indices.end(), {i, i + 5, i + 1, i + 1, i + 5, i + 6});
      }
    Entity& sheet = world.Create("sheet");
    sheet.GetTransform().SetPosition(Vector3(2, 3, -2));
    sheet.GetTransform().SetEulerAngles(Vector3(20, 30, 0));
    auto& mesh = sheet.AddComponent<MeshCollider>();
    mesh.SetMesh(vertices, indices);
    colliders.push_back(&mesh);
  }

  /// Mostly aimed into the crowd of shapes; some along an axis, so the slab tests meet zero components.
  Ray AnyRay(std::mt19937& random) {
    Ray ray{Vector3(Uniform(random, -10, 10), Uniform(random, -1, 8), Uniform(random, -10, 10)), Vector3(0.0f)};
    const unsigned kind = random() % 5;
    if (kind == 0) {
      ray.direction[random() % 3] = random() % 2 ? 1.0f : -1.0f;
      return ray;
    }
    do {
      ray.direction = kind == 1
                          ? Vector3(Uniform(random, -1, 1), Uniform(random, -1, 1), Uniform(random, -1, 1))
                          : Vector3(Uniform(random, -6, 6), Uniform(random, 0, 5), Uniform(random, -6, 6)) - ray.origin;
    } while (glm::length(ray.direction) < 0.1f);
    ray.direction = glm::normalize(ray.direction);
    return ray;
  }

  static bool Accepts(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) {
    return ((mask >> c.GetEntity().GetLayer()) & 1u) &&
           (triggers == QueryTriggerInteraction::Collide || !c.IsTrigger());
  }

  /// Radius 0.5, height 3: a straight part 2 long between the caps.
  static void Capsule(Entity& e, int axis) {
    auto& capsule = e.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3.0f);
    capsule.SetDirection(axis);
  }

  std::vector<Collider*> colliders;
};

TEST_F(RayQueryTest, AgreesWithBulletAndWithTheGeometryOverRandomRays) {
  BuildMixedWorld(20240611u);
  // A few steps: Bullet's broadphase moves resting proxies from its dynamic tree to its fixed one, and a
  // ray must search both.
  Steps(5);
  std::mt19937 random(7u);
  int hits = 0, sameNearest = 0;
  constexpr int kRays = 600;
  for (int n = 0; n < kRays; ++n) {
    const Ray ray = AnyRay(random);
    const float length = Uniform(random, 0.5f, 30.0f);
    const LayerMask mask = random() % 2 ? ~LayerMask{0} : static_cast<LayerMask>(random()) | 1u;
    const auto triggers = random() % 2 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    SCOPED_TRACE("ray " + std::to_string(n));

    SeenBy ours;
    const std::vector<RaycastHit> all = physics.RaycastAll(ray, length, mask, triggers);
    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_TRUE(all[i].collider);
      EXPECT_TRUE(ours.emplace(all[i].collider.Get(), Seen{all[i].distance, all[i].normal}).second)
          << "one hit per collider";
      if (i > 0) {
        EXPECT_LE(all[i - 1].distance, all[i].distance) << "nearest first";
      }
      EXPECT_EQ(all[i].rigidbody.Get(), all[i].collider->GetAttachedRigidbody());
      EXPECT_NEAR(glm::length(all[i].point - ray.GetPoint(all[i].distance)), 0.0f, 1e-5f);
    }
    RaycastHit nearest;
    const bool found = physics.Raycast(ray, nearest, length, mask, triggers);
    ASSERT_EQ(found, !all.empty());
    if (found) {
      ++hits;
      // The closest cast prunes what the all-hits cast visits, and must land on the same first hit.
      EXPECT_EQ(nearest.distance, all.front().distance);
      if (all.size() < 2 || all[1].distance > all[0].distance) {
        EXPECT_EQ(nearest.collider.Get(), all.front().collider.Get());
      }
      EXPECT_EQ(nearest.normal, ours.at(nearest.collider.Get()).normal);
    }

    BulletRay bullet(mask, triggers == QueryTriggerInteraction::Collide, length);
    // The very ray the world casts, to the last bit: it normalises the direction once more.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    physics.Native().rayTest(ToBt(unit.origin), ToBt(unit.GetPoint(length)), bullet);

    for (const Collider* c : colliders) {
      const Placed placed = Place(*c);
      const auto mine = ours.find(c);
      const auto theirs = bullet.seen.find(c);
      const std::string name = c->GetEntity().GetName() + "#" + std::to_string(c->NativeShape()->getShapeType());
      if (!Accepts(*c, mask, triggers)) {
        EXPECT_EQ(mine, ours.end()) << name << " is filtered out";
        continue;
      }
      if (!placed.closedForm) {
        // Hulls and triangle meshes go through Bullet's own test: the very same answer.
        ASSERT_EQ(mine != ours.end(), theirs != bullet.seen.end()) << name;
        if (mine != ours.end()) {
          EXPECT_NEAR(mine->second.distance, theirs->second.distance, 1e-5f) << name;
          EXPECT_GT(glm::dot(mine->second.normal, theirs->second.normal), 0.9999f) << name;
          EXPECT_LT(glm::dot(mine->second.normal, ray.direction), 0.0f) << name;
        }
        continue;
      }
      const float atOrigin = SignedDistance(placed, ray.origin);
      const auto [closest, where] = Nearest(placed, ray, length);
      if (mine != ours.end()) {
        const Seen& s = mine->second;
        const Vector3 point = ray.GetPoint(s.distance);
        EXPECT_GT(atOrigin, -kSurface) << name << ": a ray that starts inside does not meet it";
        EXPECT_NEAR(SignedDistance(placed, point), 0.0f, kSurface) << name << " at " << s.distance;
        EXPECT_LE(s.distance, where + kSurface) << name << ": the entry, not the exit";
        EXPECT_NEAR(glm::length(s.normal), 1.0f, 1e-5f) << name;
        EXPECT_LE(glm::dot(s.normal, ray.direction), 1e-4f) << name << ": faces the origin";
        // Any normal of a convex surface points along which the distance grows one for one.
        EXPECT_NEAR(SignedDistance(placed, point + s.normal * 0.05f), 0.05f, kSurface) << name;
      } else if (atOrigin > kSurface) {
        EXPECT_GT(closest, -kSurface) << name << " is entered " << where << " along the ray but missed";
      }
      if (theirs != bullet.seen.end() && mine != ours.end()) {
        const Seen& b = theirs->second;
        EXPECT_LT(SignedDistance(placed, ray.GetPoint(b.distance)), kBulletSkin)
            << name << ": Bullet stops within its skin";
        EXPECT_LE(b.distance, mine->second.distance + kSurface) << name << ": and never behind the surface";
      } else if (theirs != bullet.seen.end()) {
        EXPECT_LT(closest, kBulletSkin) << name << ": Bullet met it and we did not: only a ray that grazes it";
      } else if (mine != ours.end()) {
        EXPECT_LT(atOrigin, kBulletSkin) << name << ": we met it and Bullet did not: only from within its skin";
      }
    }

    // Bullet's nearest: the same collider as ours or, where the lists differ as allowed above, one it
    // stopped at within its skin in front of ours.
    const Collider* reference = nullptr;
    float referenceDistance = 0.0f;
    for (const auto& [c, s] : bullet.seen)
      if (!reference || s.distance < referenceDistance) reference = c, referenceDistance = s.distance;
    if (!found || !reference) continue;
    if (reference == nearest.collider.Get()) {
      ++sameNearest;
    } else if (bullet.seen.contains(nearest.collider.Get())) {
      EXPECT_LE(referenceDistance, nearest.distance + kSurface) << "Bullet's nearest can only be nearer, by its skin";
    }
  }
  // The world is dense enough that most rays meet something and the answers mostly coincide.
  EXPECT_GT(hits, kRays / 3);
  EXPECT_GT(sameNearest, hits * 9 / 10);
}

TEST_F(RayQueryTest, MeetsEachShapeWhereItsSurfaceIs) {
  // Each case stands alone far from the others, with a wall 10 beyond its centre along +x.
  struct Case {
    const char* what;
    std::function<void(Entity&)> build;
    Vector3 from, direction;  // relative to the shape's centre
    float distance;           // < 0: the shape is not met
    Vector3 normal;
    float length = 40.0f;
  };
  const Case cases[] = {
      {"box turned a quarter about y",
       [](Entity& e) {
         e.GetTransform().SetEulerAngles(Vector3(0, 90, 0));
         e.AddComponent<BoxCollider>().SetSize(Vector3(2, 1, 4));
       },
       Vector3(-5, 0, 0), Vector3(1, 0, 0), 3.0f, Vector3(-1, 0, 0)},
      {"box scaled, from below",
       [](Entity& e) {
         e.GetTransform().SetLocalScale(Vector3(1, 3, 1));
         e.AddComponent<BoxCollider>();
       },
       Vector3(0.2f, -4, 0.1f), Vector3(0, 1, 0), 2.5f, Vector3(0, -1, 0)},
      {"box, from inside", [](Entity& e) { e.AddComponent<BoxCollider>(); }, Vector3(0.3f, 0.1f, 0), Vector3(1, 0, 0),
       -1.0f, Vector3(0)},
      {"box, just short of it", [](Entity& e) { e.AddComponent<BoxCollider>(); }, Vector3(-5, 0, 0), Vector3(1, 0, 0),
       -1.0f, Vector3(0), 4.49f},
      {"sphere scaled by its largest axis",
       [](Entity& e) {
         e.GetTransform().SetLocalScale(Vector3(1, 3, 2));
         e.AddComponent<SphereCollider>().SetRadius(0.5f);
       },
       Vector3(-5, 0, 0), Vector3(1, 0, 0), 3.5f, Vector3(-1, 0, 0)},
      {"sphere off centre",
       [](Entity& e) {
         auto& sphere = e.AddComponent<SphereCollider>();
         sphere.SetRadius(0.5f);
         sphere.SetCenter(Vector3(0, 0.3f, 0));
       },
       Vector3(-5, 0, 0), Vector3(1, 0, 0), 4.6f, Vector3(-0.8f, -0.6f, 0)},
      {"sphere, from inside", [](Entity& e) { e.AddComponent<SphereCollider>().SetRadius(0.5f); }, Vector3(0.2f, 0, 0),
       Vector3(1, 0, 0), -1.0f, Vector3(0)},
      {"capsule along x, its side", [](Entity& e) { Capsule(e, 0); }, Vector3(0.4f, 5, 0), Vector3(0, -1, 0), 4.5f,
       Vector3(0, 1, 0)},
      {"capsule along x, its end", [](Entity& e) { Capsule(e, 0); }, Vector3(-5, 0, 0), Vector3(1, 0, 0), 3.5f,
       Vector3(-1, 0, 0)},
      {"capsule along x, its cap off the axis", [](Entity& e) { Capsule(e, 0); }, Vector3(-5, 0.3f, 0),
       Vector3(1, 0, 0), 3.6f, Vector3(-0.8f, 0.6f, 0)},
      {"capsule along y, turned onto x",
       [](Entity& e) {
         e.GetTransform().SetEulerAngles(Vector3(0, 0, 90));
         Capsule(e, 1);
       },
       Vector3(-5, 0, 0), Vector3(1, 0, 0), 3.5f, Vector3(-1, 0, 0)},
      {"capsule along z, slantwise into its side", [](Entity& e) { Capsule(e, 2); }, Vector3(-3, 0, -2.5f),
       Vector3(0.70710678f, 0, 0.70710678f), 2.5f * 1.41421356f, Vector3(-1, 0, 0)},
      {"capsule, from inside its straight part", [](Entity& e) { Capsule(e, 0); }, Vector3(-0.5f, 0.1f, 0),
       Vector3(1, 0, 0), -1.0f, Vector3(0)},
      {"capsule, from inside a cap", [](Entity& e) { Capsule(e, 0); }, Vector3(-1.3f, 0, 0), Vector3(1, 0, 0), -1.0f,
       Vector3(0)},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    z += 30.0f;
    Entity& shape = world.Create(c.what);
    shape.GetTransform().SetPosition(Vector3(0, 10, z));
    c.build(shape);
    Box("wall", Vector3(10.5f, 10, z), Vector3(1, 20, 20));
    const Ray ray{Vector3(0, 10, z) + c.from, c.direction};
    // A ray along +x that gets past the shape goes on to the wall.
    const bool reachesWall = c.direction == Vector3(1, 0, 0) && c.length > 20.0f;
    RaycastHit hit;
    const bool found = physics.Raycast(ray, hit, c.length);
    const std::vector<RaycastHit> all = physics.RaycastAll(ray, c.length);
    ASSERT_EQ(all.size(), (c.distance >= 0.0f ? 1u : 0u) + (reachesWall ? 1u : 0u));
    if (reachesWall) {
      EXPECT_EQ(all.back().collider->GetEntity().GetName(), "wall");
    }
    ASSERT_EQ(found, !all.empty());
    if (c.distance < 0.0f) continue;
    EXPECT_EQ(hit.collider->GetEntity().GetName(), c.what);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
    EXPECT_EQ(all[0].distance, hit.distance);
  }
}

TEST_F(RayQueryTest, ACompoundChildIsMetInItsOwnFrameOnItsOwnLayer) {
  Entity& root = world.Create("body");
  root.GetTransform().SetPosition(Vector3(0, 2, 0));
  root.GetTransform().SetEulerAngles(Vector3(0, 45, 0));
  auto& body = root.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  Entity& nearChild = world.Create("near", root);
  nearChild.SetLayer(3);
  nearChild.GetTransform().SetLocalPosition(Vector3(0, 0, -2));
  nearChild.AddComponent<BoxCollider>();
  Entity& farChild = world.Create("far", root);
  farChild.SetLayer(4);
  farChild.GetTransform().SetLocalPosition(Vector3(0, 0, 2));
  farChild.GetTransform().SetLocalEulerAngles(Vector3(0, 45, 0));  // square to the world's axes again
  farChild.AddComponent<BoxCollider>().SetSize(Vector3(2, 2, 2));
  Steps(1);

  // The far child sits at (√2, 2, √2); its face towards -x is a plane at x = √2 - 1.
  const float s = std::sqrt(2.0f);
  const Ray ray{Vector3(-10, 2, s), Vector3(1, 0, 0)};
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(ray, hit, 30.0f, LayerMask{1} << 4));
  EXPECT_EQ(hit.collider->GetEntity().GetName(), "far");
  EXPECT_EQ(hit.rigidbody.Get(), &body);
  EXPECT_EQ(hit.GetTransform(), &root.GetTransform());
  EXPECT_NEAR(hit.distance, 10.0f + s - 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(hit.normal - Vector3(-1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_FALSE(physics.Raycast(ray, hit, 30.0f, LayerMask{1} << 3)) << "the near child is not on this ray";
  const Ray past{Vector3(-10, 2, -s), Vector3(1, 0, 0)};
  ASSERT_TRUE(physics.Raycast(past, hit, 30.0f, LayerMask{1} << 3));
  EXPECT_EQ(hit.collider->GetEntity().GetName(), "near");
  EXPECT_FALSE(physics.Raycast(past, hit, 30.0f, LayerMask{1} << 4));
}

}  // namespace
}  // namespace pelorin::testing
