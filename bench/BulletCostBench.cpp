// What the engine costs on top of Bullet: each workload is built twice, once from entities and components
// stepped by the engine's frame and once as a bare Bullet program with the same parameters (shapes,
// margins, damping, sleep thresholds, static objects asleep, bounds refreshed only for awake objects).
// The two are stepped in turn inside one benchmark, so both see the same machine load and the same
// phase of the simulation (falling, settling, resting); "ratio" is engine time over bare time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace pelorin::engine;

// Both scene constructors take these steps, so building and the first steps stay out of the timing
// and the two scenes enter the timed loop at the same step count.
constexpr int kWarmUpSteps = 20;
constexpr int kChains = 40;
constexpr int kChainLinks = 6;
constexpr float kLinkRadius = 0.15f;
constexpr float kLinkHeight = 0.6f;
constexpr int kRays = 100;
// Each chain hangs from a static anchor: a small sphere above the first link's top, which no link reaches.
constexpr float kAnchorRadius = 0.1f;
constexpr float kAnchorLift = 0.5f;
constexpr float kSleep = 0.05f;        // the engine's per-body sleep thresholds
constexpr float kAngularDrag = 0.05f;  // the engine's default angular drag

// Bullet's damping that matches a drag in the engine's fixed step.
float DampingFor(float drag) {
  const float dt = Time::kFixedDeltaTime;
  return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// The benchmarks fill this by position, so the order of the fields matters.
struct Workload {
  int boxes = 0;
  bool chains = false;
  bool rays = false;
};

// Side of the square layer that stacks the boxes at most four high: 100 boxes give sqrt(25) = 5,
// so four layers of 25. No boxes give 0, which BoxPosition would divide by; the loops over the
// boxes then never call it.
int Side(int boxes) { return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxes) / 4.0f))); }
// Boxes one unit wide stand 1.2 apart, leaving gaps of 0.2, and the lowest layer starts 0.2 above
// the ground. With side 5, box 37 is in layer 1, row 2, column 2, at (-0.6, 1.9, -0.6).
Vector3 BoxPosition(int i, int side) {
  const int layer = i / (side * side), row = (i / side) % side, column = i % side;
  const float half = static_cast<float>(side) * 0.6f;
  return Vector3(static_cast<float>(column) * 1.2f - half, 0.7f + static_cast<float>(layer) * 1.2f,
                 static_cast<float>(row) * 1.2f - half);
}
// Eight chains to a row, five rows from z = 40 to 52. The widest box grid, 6400 boxes, starts out
// ending near z = 23, so the chains hang clear of it.
Vector3 ChainAnchor(int chain) {
  const int row = chain / 8;
  return Vector3(static_cast<float>(chain % 8) * 5.0f - 20.0f, 9.0f, static_cast<float>(row) * 3.0f + 40.0f);
}
// Links start laid out sideways from the anchor, so the chains swing down and settle.
Vector3 LinkPosition(int chain, int link) {
  // Tied to the joint pivot (-kLinkHeight, kLinkHeight / 2, 0) that both scenes use: link 0 sits
  // at (0.6, -0.3) from the anchor point, so its pivot falls exactly on that point, and each later
  // pivot falls on the bottom end of the link before. Change one without the other and the joints
  // no longer meet there.
  return ChainAnchor(chain) + Vector3(0.0f, -kLinkHeight * (static_cast<float>(link) + 0.5f), 0.0f) +
         Vector3(kLinkHeight * static_cast<float>(link + 1), 0.0f, 0.0f);
}
// A 10 x 10 grid of rays straight down from y = 30, well above the stacks' starting top of 4.8. At
// 60 units long they pass the ground's top at y = 0, so a ray that misses the boxes still meets
// the ground.
Ray RayAt(int i) {
  const int row = i / 10;
  return Ray{Vector3(static_cast<float>(i % 10) * 1.3f - 6.5f, 30.0f, static_cast<float>(row) * 1.3f - 6.5f),
             Vector3(0, -1, 0)};
}

class RayCaster : public Behaviour {
 public:
  void OnPhysicsTick() override {
    RaycastHit hit;
    for (int i = 0; i < kRays; ++i) hits += Physics::Raycast(RayAt(i), hit, 60.0f) ? 1 : 0;
  }
  int hits = 0;
};

struct EngineScene {
  Engine engine;
  // Must stay declared after the engine: it is initialised from it, and the physics module is then
  // in place before the constructor body adds the first collider.
  PhysicsWorld& physics = engine.AddModule<PhysicsWorld>(PhysicsLayers());

  explicit EngineScene(const Workload& w) {
    engine.GetLog().SetEcho(false);
    Entity& ground = engine.CreateEntity("ground");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(300, 1, 300));
    const int side = Side(w.boxes);
    for (int i = 0; i < w.boxes; ++i) {
      Entity& e = engine.CreateEntity("box");
      e.GetTransform().SetPosition(BoxPosition(i, side));
      e.AddComponent<BoxCollider>();
      // Mass and drag are left at the component's defaults, while the bare scene writes its values
      // out. A changed default has to be carried over there, or the two no longer simulate the
      // same thing.
      e.AddComponent<Rigidbody>();
    }
    if (w.chains) {
      for (int c = 0; c < kChains; ++c) {
        // A static collider, no rigidbody: the first link is tied to its place in the world.
        Entity& anchor = engine.CreateEntity("anchor");
        anchor.GetTransform().SetPosition(ChainAnchor(c) + Vector3(0.0f, kAnchorLift, 0.0f));
        anchor.AddComponent<SphereCollider>().SetRadius(kAnchorRadius);
        Rigidbody* previous = nullptr;
        for (int l = 0; l < kChainLinks; ++l) {
          Entity& link = engine.CreateEntity("link");
          link.GetTransform().SetPosition(LinkPosition(c, l));
          auto& capsule = link.AddComponent<CapsuleCollider>();
          capsule.SetRadius(kLinkRadius);
          capsule.SetHeight(kLinkHeight);
          auto& body = link.AddComponent<Rigidbody>();
          auto& joint = link.AddComponent<BallJoint>();
          joint.SetAnchor(Vector3(-kLinkHeight, kLinkHeight * 0.5f, 0.0f));
          joint.SetConnectedBody(previous);
          previous = &body;
        }
      }
    }
    if (w.rays) engine.CreateEntity("rays").AddComponent<RayCaster>();
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }
  // The frame lasts one fixed step, to pair with the single step BareScene::Step takes.
  void Step() { engine.RunFrame(Time::kFixedDeltaTime); }
};

// The world keeps raw pointers to the members declared above it and to the shapes, objects and
// constraints that the vectors own. Members are destroyed in reverse order, so objects go before
// the shapes they use, and the world before its solver, broadphase and dispatcher.
struct BareScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints;
  bool rays = false;
  int hits = 0;

  btRigidBody& Body(btCollisionShape* shape, const Vector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    // With no motion state, the constructor leaves both transforms at the identity, so the
    // interpolation one has to be moved along with the world one.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setSleepingThresholds(kSleep, kSleep);
    body->setDamping(0.0f, DampingFor(kAngularDrag));
    world.addRigidBody(body.get());
    // Taken before the move: the body lives on the heap, so the reference stays good while the
    // vector grows.
    btRigidBody& ref = *body;
    objects.push_back(std::move(body));
    return ref;
  }

  explicit BareScene(const Workload& w) : rays(w.rays) {
    // Set before any body is added, since a dynamic body takes the world's gravity when it is
    // added.
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    auto* groundShape = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(150, 0.5f, 150))).get();
    auto ground = std::make_unique<btCollisionObject>();
    ground->setCollisionShape(groundShape);
    ground->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    // Comes after the transform is set: the world computes the bounds on adding, and with forced
    // updates off it does not refresh those of a sleeping object.
    world.addCollisionObject(ground.get());
    ground->forceActivationState(ISLAND_SLEEPING);
    objects.push_back(std::move(ground));
    auto* box = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))).get();
    box->setMargin(0.04f);
    const int side = Side(w.boxes);
    for (int i = 0; i < w.boxes; ++i) Body(box, BoxPosition(i, side), 1.0f);
    if (w.chains) {
      auto* anchorShape = shapes.emplace_back(std::make_unique<btSphereShape>(kAnchorRadius)).get();
      // Bullet's capsule height runs between the centres of the caps, so the radii come off: 0.6 -
      // 2 * 0.15 = 0.3 keeps the whole capsule 0.6 long.
      auto* link =
          shapes.emplace_back(std::make_unique<btCapsuleShape>(kLinkRadius, kLinkHeight - 2 * kLinkRadius)).get();
      for (int c = 0; c < kChains; ++c) {
        auto anchor = std::make_unique<btCollisionObject>();
        anchor->setCollisionShape(anchorShape);
        anchor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        anchor->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), ToBt(ChainAnchor(c) + Vector3(0.0f, kAnchorLift, 0.0f))));
        world.addCollisionObject(anchor.get());
        anchor->forceActivationState(ISLAND_SLEEPING);
        objects.push_back(std::move(anchor));
        btRigidBody* previous = nullptr;
        for (int l = 0; l < kChainLinks; ++l) {
          btRigidBody& body = Body(link, LinkPosition(c, l), 1.0f);
          const btVector3 pivotA(-kLinkHeight, kLinkHeight * 0.5f, 0.0f);
          std::unique_ptr<btPoint2PointConstraint> joint;
          if (previous) {
            // The same world point seen from the previous link, so the joint starts with no error
            // to correct. For link 1 it is (0, -0.3, 0), the previous capsule's bottom.
            const btVector3 pivotB = previous->getWorldTransform().inverse() * (body.getWorldTransform() * pivotA);
            joint = std::make_unique<btPoint2PointConstraint>(body, *previous, pivotA, pivotB);
          } else {
            // This constructor pins the pivot to where it is in the world now, so the body must
            // already be placed.
            joint = std::make_unique<btPoint2PointConstraint>(body, pivotA);
          }
          // True turns off collision between the two jointed bodies.
          world.addConstraint(joint.get(), true);
          constraints.push_back(std::move(joint));
          previous = &body;
        }
      }
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }
  // Constraints leave first because they refer to the bodies, then the objects, all while the
  // world is alive. Otherwise the vectors would free them first and the world's own destructor
  // would reach freed objects.
  ~BareScene() {
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  BareScene(const BareScene&) = delete;
  BareScene& operator=(const BareScene&) = delete;

  void Step() {
    // The engine casts its rays in the physics tick, before the step.
    if (rays) {
      for (int i = 0; i < kRays; ++i) {
        const Ray ray = RayAt(i);
        btCollisionWorld::ClosestRayResultCallback callback(ToBt(ray.origin), ToBt(ray.GetPoint(60.0f)));
        world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
        hits += callback.hasHit() ? 1 : 0;
      }
    }
    // With zero substeps Bullet advances once by exactly the time given, with no accumulator or
    // interpolation.
    world.stepSimulation(Time::kFixedDeltaTime, 0);
  }
};

template <class F>
double Seconds(F&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Engine and bare step in turn, the one going first alternating; the benchmark's time is the engine's.
void RunInterleaved(benchmark::State& state, const Workload& w) {
  EngineScene ours(w);
  BareScene bare(w);
  double engineTotal = 0.0, bareTotal = 0.0;
  bool engineFirst = true;
  for (auto _ : state) {
    double e = 0.0, b = 0.0;
    // Whichever goes second finds the caches filled by the other; swapping each iteration shares
    // that out evenly.
    if (engineFirst) {
      e = Seconds([&] { ours.Step(); });
      b = Seconds([&] { bare.Step(); });
    } else {
      b = Seconds([&] { bare.Step(); });
      e = Seconds([&] { ours.Step(); });
    }
    engineFirst = !engineFirst;
    engineTotal += e;
    bareTotal += b;
    // Counts only because the registrations ask for manual time. The bare step is left out of it,
    // so a run lasts longer than its reported time.
    state.SetIterationTime(e);
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["bare_us"] = bareTotal / steps * 1e6;
  // Totals rather than a mean of per-step ratios, so slow steps weigh more: 3 s against 2 s gives
  // 1.5.
  state.counters["ratio"] = bareTotal > 0.0 ? engineTotal / bareTotal : 0.0;
  state.counters["bodies"] = static_cast<double>(ours.physics.BodyCount());
}

void BM_FallingBoxes(benchmark::State& state) {
  RunInterleaved(state, Workload{static_cast<int>(state.range(0)), false, false});
}
BENCHMARK(BM_FallingBoxes)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Chains(benchmark::State& state) { RunInterleaved(state, Workload{0, true, false}); }
BENCHMARK(BM_Chains)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The chains add 40 * 6 = 240 links and as many joints, so 100 boxes make 340 moving bodies, with
// 100 rays cast each step.
void BM_BoxesChainsRays(benchmark::State& state) {
  RunInterleaved(state, Workload{static_cast<int>(state.range(0)), true, true});
}
BENCHMARK(BM_BoxesChainsRays)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame of an engine with nothing in it: the fixed cost every frame pays.
void BM_EmptyEngineFrame(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  // The physics module is present but holds no bodies, so its idle cost is part of the figure.
  engine.AddModule<PhysicsWorld>(PhysicsLayers());
  for (auto _ : state) engine.RunFrame(Time::kFixedDeltaTime);
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kNanosecond);

}  // namespace
