// Budgets of the physics layer: a busy world stepped through the engine against the same world stepped
// by a bare Bullet program, and the closest ray cast.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/cable/Cable.h"
#include "engine/cable/CablePoint.h"
#include "engine/cable/CableShape.h"
#include "engine/cable/RopeConstraint.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/Puppet.h"

namespace {

using namespace pelorin::engine;

// The shared recipe: 300 loose bodies in a 10 × 10 × 3 stack of boxes and balls, 10 five-part ragdolls,
// 4 ropes with a ball each, a ground, and 100 downward rays a step.
constexpr int kLoose = 300;
constexpr int kRagdolls = 10;
constexpr int kRagdollParts = 5;
constexpr int kRopes = 4;
constexpr int kRays = 100;
// Both worlds take these steps in their constructors, outside the timed loops, so timing starts
// after the same number of steps in each.
constexpr int kWarmUpSteps = 50;

// Reads the index as digits: hundreds give the layer, tens the row, units the column. Body 237 is
// in layer 2, row 3, column 7, so it starts at (2.4, 3.0, -2.4). The 1.2 pitch leaves 0.2 between
// bodies one unit wide, and the lowest layer starts 0.1 above the ground's top at y = 0.
Vector3 LoosePosition(int i) {
  const int layer = i / 100, row = (i / 10) % 10, column = i % 10;
  return Vector3(static_cast<float>(column) * 1.2f - 6.0f, 0.6f + static_cast<float>(layer) * 1.2f,
                 static_cast<float>(row) * 1.2f - 6.0f);
}
// Parts stand 0.45 apart and are 0.4 high, so neighbours start with a gap of 0.05. At z = 10 the
// ragdolls are clear of the stack, whose last row is centred at z = 4.8.
Vector3 RagdollPosition(int ragdoll, int part) {
  return Vector3(static_cast<float>(ragdoll) * 2.0f - 10.0f, 1.0f + 0.45f * static_cast<float>(part), 10.0f);
}
Vector3 RopeAnchor(int rope) { return Vector3(static_cast<float>(rope) * 3.0f - 4.5f, 8.0f, -10.0f); }
// The ball starts 2 to the side of its anchor and 1 below it, so it swings instead of merely
// hanging.
Vector3 RopeBall(int rope) { return RopeAnchor(rope) + Vector3(2.0f, -1.0f, 0.0f); }
// Expects an index from 0 to 99, as the row does not wrap. The 1.3 pitch differs from the stack's
// 1.2, so rays meet the bodies at varying offsets. From y = 20, a length of 50 reaches well below
// the ground.
Ray RayAt(int i) {
  const int row = i / 10;
  return Ray{Vector3(static_cast<float>(i % 10) * 1.3f - 6.5f, 20.0f, static_cast<float>(row) * 1.3f - 6.5f),
             Vector3(0, -1, 0)};
}

/// Casts the step's rays in its physics tick, as game code would.
class RayCaster : public Behaviour {
 public:
  // Running inside the tick makes these rays part of the timed frame, matching the rays that
  // BareScene::Step casts itself.
  void OnPhysicsTick() override {
    RaycastHit hit;
    for (int i = 0; i < kRays; ++i) hits += Physics::Raycast(RayAt(i), hit, 50.0f) ? 1 : 0;
  }
  int hits = 0;
};

/// The world built from entities and components, stepped by the engine's frame.
struct EngineScene {
  Engine engine;
  // Must stay declared after the engine: members are initialised in declaration order, and this
  // one calls into it.
  PhysicsWorld& physics = engine.AddModule<PhysicsWorld>(PhysicsLayers());

  EngineScene() {
    engine.GetLog().SetEcho(false);
    Entity& ground = engine.CreateEntity("ground");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    // Centred at y = -0.5 and 1 high, the ground has its top at y = 0. The bare world gives the
    // same box as half extents: 40, 0.5, 40.
    ground.AddComponent<BoxCollider>().SetSize(Vector3(80, 1, 80));
    for (int i = 0; i < kLoose; ++i) {
      Entity& e = engine.CreateEntity("loose");
      e.GetTransform().SetPosition(LoosePosition(i));
      if (i % 2) e.AddComponent<SphereCollider>().SetRadius(0.5f);
      else e.AddComponent<BoxCollider>();
      e.AddComponent<Rigidbody>();
    }
    for (int r = 0; r < kRagdolls; ++r) {
      Entity& animated = engine.CreateEntity("animated");
      auto& puppet = engine.CreateEntity("puppet").AddComponent<Puppet>();
      puppet.SetAnimatedRoot(&animated.GetTransform());
      Rigidbody* previous = nullptr;
      for (int p = 0; p < kRagdollParts; ++p) {
        Entity& target = engine.CreateEntity("target", &animated.GetTransform());
        // Target and part start at the same position, so the puppet begins with no offset between
        // a muscle and what it follows.
        target.GetTransform().SetPosition(RagdollPosition(r, p));
        Entity& part = engine.CreateEntity("part");
        part.GetTransform().SetPosition(RagdollPosition(r, p));
        part.AddComponent<BoxCollider>().SetSize(Vector3(0.3f, 0.4f, 0.3f));
        auto& body = part.AddComponent<Rigidbody>();
        // The first part has nothing below it to hang on to, so five parts make four joints. The
        // bare world builds the same chain.
        if (previous) {
          auto& joint = part.AddComponent<ConeTwistJoint>();
          // Half the 0.45 pitch below the part's centre, which is midway between this part and the
          // previous one.
          joint.SetAnchor(Vector3(0, -0.225f, 0));
          joint.SetAxis(Vector3(0, 1, 0));
          joint.SetConnectedBody(previous);
        }
        puppet.AddMuscle(body, target.GetTransform());
        previous = &body;
      }
      puppet.SetCanGetUp(false);
      puppet.SetState(PuppetState::Unpinned);  // limp, as the bare world's ragdolls are
    }
    for (int r = 0; r < kRopes; ++r) {
      Entity& anchor = engine.CreateEntity("anchor");
      anchor.GetTransform().SetPosition(RopeAnchor(r));
      auto& point = anchor.AddComponent<CablePoint>();
      Entity& ball = engine.CreateEntity("rope ball");
      ball.GetTransform().SetPosition(RopeBall(r));
      ball.AddComponent<SphereCollider>().SetRadius(0.3f);
      ball.AddComponent<Rigidbody>();
      auto& shape = ball.AddComponent<CableShape>();
      shape.SetFreezeRotation(false);
      auto& cable = engine.CreateEntity("cable").AddComponent<Cable>();
      cable.SetLinks({CableLink{&point, 0.0f, 0.0f}, CableLink{&shape, 0.0f, 0.0f}});
      // Comes after both ends are placed and the links are set, since it works from them.
      cable.Rebuild();
    }
    auto& rays = engine.CreateEntity("rays").AddComponent<RayCaster>();
    (void)rays;
    for (int i = 0; i < kWarmUpSteps; ++i) engine.RunFrame(Time::kFixedDeltaTime);
  }
};

/// The same world in plain Bullet: objects, one step, the rays.
struct BareScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // The world keeps pointers to the four objects above without owning them, so they must be
  // declared first: they are then built before it and destroyed after it.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints;
  int hits = 0;

  // Adds a body that shares the given shape. A mass of zero would leave the inertia at zero and
  // make the body static. The returned reference stays valid as the vector grows, because the body
  // itself lives on the heap.
  btRigidBody& Body(btCollisionShape* shape, const Vector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    // With no motion state the pose must be set by hand, and before the body is added, because
    // adding it computes its bounds from this transform.
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    body->setSleepingThresholds(0.05f, 0.05f);  // as the engine's bodies
    body->setDamping(0.0f, 0.05f);
    world.addRigidBody(body.get());
    btRigidBody& ref = *body;
    objects.push_back(std::move(body));
    return ref;
  }

  BareScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Only active objects get their bounds refreshed in a step; the ground and sleeping bodies are
    // skipped.
    world.setForceUpdateAllAabbs(false);
    auto* ground = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(40, 0.5f, 40))).get();
    auto groundObject = std::make_unique<btCollisionObject>();
    groundObject->setCollisionShape(ground);
    groundObject->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(groundObject.get());
    objects.push_back(std::move(groundObject));
    auto* box = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))).get();
    auto* ball = shapes.emplace_back(std::make_unique<btSphereShape>(0.5f)).get();
    auto* part = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(0.15f, 0.2f, 0.15f))).get();
    auto* ropeBall = shapes.emplace_back(std::make_unique<btSphereShape>(0.3f)).get();
    for (int i = 0; i < kLoose; ++i) Body(i % 2 ? ball : box, LoosePosition(i), 1.0f);
    for (int r = 0; r < kRagdolls; ++r) {
      btRigidBody* previous = nullptr;
      for (int p = 0; p < kRagdollParts; ++p) {
        btRigidBody& body = Body(part, RagdollPosition(r, p), 1.0f);
        if (previous) {
          // Bullet's cone-twist joint twists about its frame's X axis; a quarter turn about Z lays
          // that axis along the part's Y, the axis given to the engine's joint.
          btTransform frameA(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, -0.225f, 0));
          // The same joint frame seen from the previous part, so the joint starts without error.
          // With that part 0.45 lower, the origin becomes -0.225 + 0.45 = 0.225 above its centre.
          btTransform frameB = previous->getWorldTransform().inverse() * body.getWorldTransform() * frameA;
          auto joint = std::make_unique<btConeTwistConstraint>(body, *previous, frameA, frameB);
          joint->setLimit(btRadians(45), btRadians(45), btRadians(30));
          // True turns off collision between the two joined parts, which would otherwise touch as
          // soon as the joint bends.
          world.addConstraint(joint.get(), true);
          constraints.push_back(std::move(joint));
        }
        previous = &body;
      }
    }
    for (int r = 0; r < kRopes; ++r) {
      btRigidBody& body = Body(ropeBall, RopeBall(r), 1.0f);
      // The far end is Bullet's shared fixed body at the world origin, so the anchor can be given
      // in world coordinates. The length is the starting distance, the square root of 5 or about
      // 2.24, so the rope starts taut.
      auto rope = std::make_unique<RopeConstraint>(body, btTypedConstraint::getFixedBody(), btVector3(0, 0, 0),
                                                   ToBt(RopeAnchor(r)), glm::length(RopeBall(r) - RopeAnchor(r)));
      world.addConstraint(rope.get(), false);
      constraints.push_back(std::move(rope));
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }
  // Bullet owns neither constraints nor objects, and the vectors holding them are destroyed before
  // the world, being declared after it. Everything must therefore be taken out here, or the
  // world's destructor would reach freed objects. Constraints go first because they refer to the
  // bodies.
  ~BareScene() {
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  void Step() {
    for (int i = 0; i < kRays; ++i) {
      const Ray ray = RayAt(i);
      btCollisionWorld::ClosestRayResultCallback callback(ToBt(ray.origin), ToBt(ray.GetPoint(50.0f)));
      world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
      hits += callback.hasHit() ? 1 : 0;
    }
    // Zero substeps makes Bullet advance once by exactly the given time, without accumulating or
    // interpolating, so each call is one step.
    world.stepSimulation(Time::kFixedDeltaTime, 0);
  }
};

void BM_PhysicsTickEngine(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.engine.RunFrame(Time::kFixedDeltaTime);
  state.counters["bodies"] = static_cast<double>(scene.physics.BodyCount());
}
BENCHMARK(BM_PhysicsTickEngine)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PhysicsTickBareBullet(benchmark::State& state) {
  BareScene scene;
  for (auto _ : state) scene.Step();
  // Leaves out the ground: 300 loose bodies, 50 ragdoll parts and 4 rope balls make 354.
  state.counters["bodies"] = static_cast<double>(scene.world.getNumCollisionObjects() - 1);
}
BENCHMARK(BM_PhysicsTickBareBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ClosestRaycast(benchmark::State& state) {
  EngineScene scene;
  RaycastHit hit;
  int i = 0, hits = 0;
  // The world is not stepped in this loop, so the same 100 rays repeat against still bodies and
  // only the query is timed.
  for (auto _ : state) hits += scene.physics.Raycast(RayAt(i++ % kRays), hit, 50.0f) ? 1 : 0;
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ClosestRaycast)->Unit(benchmark::kNanosecond);

void BM_ClosestRaycastBareBullet(benchmark::State& state) {
  BareScene scene;
  int i = 0, hits = 0;
  for (auto _ : state) {
    const Ray ray = RayAt(i++ % kRays);
    btCollisionWorld::ClosestRayResultCallback callback(ToBt(ray.origin), ToBt(ray.GetPoint(50.0f)));
    scene.world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    hits += callback.hasHit() ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ClosestRaycastBareBullet)->Unit(benchmark::kNanosecond);

// Every hit along the same rays: the three-high stack and the ground beneath it.
void BM_RaycastAll(benchmark::State& state) {
  EngineScene scene;
  int i = 0;
  std::size_t hits = 0;
  for (auto _ : state) hits += scene.physics.RaycastAll(RayAt(i++ % kRays), 50.0f).size();
  benchmark::DoNotOptimize(hits);
  // Divides the total by the iterations, giving the mean hits of a ray; comparing it with the bare
  // world's figure shows whether both did similar work.
  state.counters["hits/ray"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kNanosecond);

void BM_RaycastAllBareBullet(benchmark::State& state) {
  BareScene scene;
  int i = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const Ray ray = RayAt(i++ % kRays);
    // A new callback for each ray is needed, as it gathers hits in its own arrays and a reused one
    // would carry over those of earlier rays.
    btCollisionWorld::AllHitsRayResultCallback callback(ToBt(ray.origin), ToBt(ray.GetPoint(50.0f)));
    scene.world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    hits += static_cast<std::size_t>(callback.m_collisionObjects.size());
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits/ray"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastAllBareBullet)->Unit(benchmark::kNanosecond);

}  // namespace
