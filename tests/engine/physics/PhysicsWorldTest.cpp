/*
 * Steps a physics world and checks what it reports and answers: contacts, trigger enters and
 * exits, layers, ray queries, sleeping bodies, static colliders and step listeners. Listener
 * components and StepNotes write lines to a journal, and the tests mostly compare it in exact
 * order, so an extra, missing or swapped report fails. Take empties the fixture's journal, which
 * limits the next comparison to what has happened since. Several tests change the world from
 * inside a callback, because the world has to survive that while it is still handing out reports
 * or walking its listeners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStepListener.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::PhysicsTest;

/// Writes "<name>.Contact:<other>", "<name>.Enter:<other>" and "<name>.Exit:<other>" to a journal, and
/// runs an optional action on each report.
class Listener : public Component {
 public:
  // The journal is held by reference and has to outlive the reports written to it.
  Listener(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void OnContact(const Contact& contact) override {
    // Copied before the action runs, so the details of the touch can still be checked after the
    // step.
    last = contact;
    Note("Contact", contact.entity ? contact.entity->GetName() : "?");
  }
  void OnTriggerEnter(Collider& other) override { Note("Enter", other.GetEntity().GetName()); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other.GetEntity().GetName()); }
  std::function<void()> action;
  Contact last;

 private:
  // The line is written first because the action may destroy this very listener; no member is read
  // after the action returns.
  void Note(const char* what, const std::string& other) {
    _journal.push_back(_name + "." + what + ":" + other);
    if (action) action();
  }
  std::vector<std::string>& _journal;
  std::string _name;
};

class PhysicsWorldTest : public PhysicsTest {
 protected:
  // Hands the lines over and leaves the journal empty, so two calls in a row do not see the same
  // report twice.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsWorldTest, ContactIsReportedOncePerTouchToBothSides) {
  Entity& ground = Ground();
  ground.AddComponent<Listener>(journal, "ground");
  Entity& ball = Ball("ball", Vector3(0, 1.0f, 0));
  auto& listener = ball.AddComponent<Listener>(journal, "ball");
  Steps(100);  // falls, bounces a little, settles: one touch
  EXPECT_EQ(Take(), (Lines{"ground.Contact:ball", "ball.Contact:ground"}));
  EXPECT_EQ(listener.last.collider.Get(), ground.GetComponent<BoxCollider>());
  // The ground has a collider but no Rigidbody, so the ball's report carries none.
  EXPECT_FALSE(listener.last.rigidbody);
  ASSERT_FALSE(listener.last.points.empty());
  EXPECT_NEAR(listener.last.points[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_GT(listener.last.relativeVelocity.y, 1.0f);           // the ground rises towards the falling ball
  EXPECT_GT(listener.last.impulse, 0.0f);

  // Lifted clear and dropped again: a second touch.
  ball.GetTransform().SetPosition(Vector3(0, 2, 0));
  // The speed is cleared so that the second drop starts from rest. At y 2 the ball's underside is
  // 1.5 m above the ground, which ends the first touch.
  ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0));
  Steps(100);
  EXPECT_EQ(Take(), (Lines{"ground.Contact:ball", "ball.Contact:ground"}));
}

TEST_F(PhysicsWorldTest, ContactReachesTheRigidbodyEntityOfAChildCollider) {
  Ground();
  Entity& root = world.Create("root");
  root.GetTransform().SetPosition(Vector3(0, 1, 0));
  root.AddComponent<Rigidbody>();
  root.AddComponent<Listener>(journal, "root");
  // The foot has a collider and no body of its own, so it belongs to the root's body. Its
  // underside starts 0.5 m up: 1 - 0.25 - 0.25.
  Entity& foot = world.Create("foot", root);
  foot.GetTransform().SetLocalPosition(Vector3(0, -0.25f, 0));
  foot.AddComponent<SphereCollider>().SetRadius(0.25f);
  foot.AddComponent<Listener>(journal, "foot");
  Steps(60);
  // Both hear the single touch, the collider's own entity before the one that holds the body.
  EXPECT_EQ(Take(), (Lines{"foot.Contact:ground", "root.Contact:ground"}));
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterAndExitExactlyOnce) {
  Entity& zone = Box("zone", Vector3(0, 5, 0), Vector3(4, 1, 4));
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  zone.AddComponent<Listener>(journal, "zone");
  // The zone spans y 4.5 to 5.5. The ball's underside has 7.75 - 5.5 = 2.25 m to fall before it
  // enters, and its top 8.25 - 4.5 = 3.75 m before it is out; the step counts below come from
  // these distances.
  Entity& ball = Ball("ball", Vector3(0, 8, 0), 0.25f);
  ball.AddComponent<Listener>(journal, "ball");
  Steps(38);  // into the zone (after 0.68 s) and not out yet (0.87 s)
  EXPECT_EQ(Take(), (Lines{"zone.Enter:ball", "ball.Enter:zone"}));
  Steps(60);  // out below
  EXPECT_EQ(Take(), (Lines{"zone.Exit:ball", "ball.Exit:zone"}));
  EXPECT_LT(ball.GetTransform().GetPosition().y, 4.0f) << "a trigger does not stop what passes";
}

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhatCollides) {
  PhysicsLayers layers;
  layers.SetName(8, "Ghost");
  layers.SetCollision(8, 0, false);
  physics.SetLayers(layers);
  Ground();
  Entity& ghost = Ball("ghost", Vector3(-2, 1, 0));
  // The body was already made on layer 0, so the change has to reach an existing body and not just
  // new ones.
  ghost.SetLayer(8);
  Entity& solid = Ball("solid", Vector3(2, 1, 0));
  Steps(50);
  // 50 steps are 1 s, in which a free fall covers about 4.9 m; anything that held the ghost up
  // would keep it near 0.5.
  EXPECT_LT(ghost.GetTransform().GetPosition().y, -1.0f);
  EXPECT_NEAR(solid.GetTransform().GetPosition().y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, LayerChangeTakesEffectAtOnce) {
  PhysicsLayers layers;
  layers.SetCollision(9, 0, false);
  physics.SetLayers(layers);
  Ground();
  Entity& ball = Ball("ball", Vector3(0, 0.5f, 0));
  Steps(30);
  EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.05f);
  ball.SetLayer(9);
  RaycastHit hit;
  // The ray ends at y 5 - 4.2 = 0.8. The ball's top is at 1, so it would be hit if it still
  // counted as layer 0, while the ground at 0 is out of reach and cannot blur the answer.
  EXPECT_FALSE(physics.Raycast(Ray{Vector3(0, 5, 0), Vector3(0, -1, 0)}, hit, 4.2f, LayerMask{1} << 0));
  // No step has run since SetLayer, so the queries must see the new layer without waiting for one.
  EXPECT_TRUE(physics.Raycast(Ray{Vector3(0, 5, 0), Vector3(0, -1, 0)}, hit, 10.0f, LayerMask{1} << 9));
  Steps(30);
  EXPECT_LT(ball.GetTransform().GetPosition().y, 0.0f) << "falls through the ground it no longer meets";
}

TEST_F(PhysicsWorldTest, RaycastHonoursLengthMaskAndTriggers) {
  Box("near", Vector3(0, 0, 3), Vector3(1), 3);
  Box("far", Vector3(0, 0, 8), Vector3(1), 4);
  // The zone shares layer 3 with the near box and stands in front of it, so only the trigger
  // setting decides which of the two is hit.
  Entity& zone = Box("zone", Vector3(0, 0, 1.5f), Vector3(1), 3);
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  struct Case {
    float length;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: nothing hit
  };
  const LayerMask l3 = LayerMask{1} << 3, l4 = LayerMask{1} << 4;
  // The front faces lie half a metre before the centres: zone 1, near 2.5, far 7.5. Lengths 2.4
  // and 2.6 therefore fall on either side of the near face, and 7.4 stops just short of the far
  // one.
  const Case cases[] = {
      {100.0f, ~LayerMask{0}, QueryTriggerInteraction::Ignore, "near"},
      {100.0f, l4, QueryTriggerInteraction::Ignore, "far"},
      {100.0f, l3, QueryTriggerInteraction::Collide, "zone"},
      {2.4f, ~LayerMask{0}, QueryTriggerInteraction::Ignore, nullptr},
      {2.6f, ~LayerMask{0}, QueryTriggerInteraction::Ignore, "near"},
      {7.4f, l4, QueryTriggerInteraction::Ignore, nullptr},
      {100.0f, LayerMask{1} << 5, QueryTriggerInteraction::Ignore, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = physics.Raycast(Ray{Vector3(0), Vector3(0, 0, 1)}, hit, c.length, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(found) << "length " << c.length << " mask " << c.mask;
      continue;
    }
    ASSERT_TRUE(found) << "length " << c.length << " mask " << c.mask;
    EXPECT_EQ(hit.collider->GetEntity().GetName(), c.expected);
    // The ray starts at the origin, so the distance to the hit equals the length of the hit point.
    EXPECT_NEAR(hit.distance, glm::length(hit.point), 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  }
}

TEST_F(PhysicsWorldTest, RaycastAllReturnsEveryHitNearestFirst) {
  // Created far to near, so the order cannot come from creation.
  for (float z : {9.0f, 3.0f, 6.0f, 12.0f}) Box("box" + std::to_string(static_cast<int>(z)), Vector3(0, 0, z));
  Box("aside", Vector3(5, 0, 5));
  // The direction has length 2 on purpose of the check: reach and distances must still be in
  // metres. If the direction scaled them, the reach would be 20 and box12, whose face is at 11.5,
  // would be in the list.
  const auto hits = physics.RaycastAll(Ray{Vector3(0), Vector3(0, 0, 2)}, 10.0f);
  std::vector<std::string> names;
  names.reserve(hits.size());
  for (const auto& h : hits) names.push_back(h.collider->GetEntity().GetName());
  EXPECT_EQ(names, (Lines{"box3", "box6", "box9"}));
  // The boxes stand 3 m apart with their front faces at 2.5, 5.5 and 8.5.
  for (std::size_t i = 0; i < hits.size(); ++i)
    EXPECT_NEAR(hits[i].distance, 2.5f + 3.0f * static_cast<float>(i), 1e-4f);
}

TEST_F(PhysicsWorldTest, StaticHelpersReachTheRunningWorld) {
  Box("target", Vector3(0, 0, 4), Vector3(1), 0);
  PhysicsLayers layers;
  layers.SetName(13, "HookTarget");
  physics.SetLayers(layers);
  EXPECT_EQ(Physics::NameToLayer("HookTarget"), 13);
  // An unknown name gives -1, so the result has to be checked before it is used to shift a mask.
  EXPECT_EQ(Physics::NameToLayer("Nothing"), -1);
  EXPECT_EQ(Physics::GetMask({"Default", "HookTarget"}), (LayerMask{1} << 0) | (LayerMask{1} << 13));
  RaycastHit hit;
  // Called without a length, the ray still reaches the target's face 3.5 m away.
  EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(Physics::RaycastAll(Ray{Vector3(0), Vector3(0, 0, 1)}).size(), 1u);
}

TEST_F(PhysicsWorldTest, ContactCallbackMayDestroyDeactivateOrRelayerBodies) {
  Ground();
  // Each ball starts 0.1 m above the ground and 2 m from its neighbours, so they land together and
  // do not touch one another.
  Entity& a = Ball("a", Vector3(-2, 0.6f, 0));
  Entity& b = Ball("b", Vector3(0, 0.6f, 0));
  Entity& c = Ball("c", Vector3(2, 0.6f, 0));
  Entity& d = Ball("d", Vector3(4, 0.6f, 0));
  // Each reacts to its first touch of the ground in another way; all touch in the same step.
  a.AddComponent<Listener>(journal, "a").action = [&] { world.engine.DestroyNow(a); };
  b.AddComponent<Listener>(journal, "b").action = [&] { b.SetActive(false); };
  // Layer 7 still meets the ground, so the ball stays where it is; putting its body on another
  // layer must not count as a second touch.
  c.AddComponent<Listener>(journal, "c").action = [&] { c.SetLayer(7); };
  // Only the Rigidbody goes here. The entity, its collider and its listener remain.
  d.AddComponent<Listener>(journal, "d").action = [&] { world.engine.DestroyNow(*d.GetComponent<Rigidbody>()); };
  Steps(20);
  EXPECT_EQ(Take(), (Lines{"a.Contact:ground", "b.Contact:ground", "c.Contact:ground", "d.Contact:ground"}));
  Steps(20);
  EXPECT_TRUE(Take().empty());
  // The ground has no body, a is destroyed, b is inactive and d has lost its Rigidbody.
  EXPECT_EQ(physics.BodyCount(), 1u);  // only c's body is left
}

TEST_F(PhysicsWorldTest, TriggerCallbackMayDestroyTheTrigger) {
  Entity& zone = Box("zone", Vector3(0, 5, 0), Vector3(4, 1, 4));
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  zone.AddComponent<Listener>(journal, "zone").action = [&] { world.engine.DestroyNow(zone); };
  Entity& ball = Ball("ball", Vector3(0, 8, 0), 0.25f);
  ball.AddComponent<Listener>(journal, "ball");
  // 1.8 s is enough for the ball to fall right through the place where the zone was, so a late
  // enter or exit would show up in the journal.
  Steps(90);
  // The zone goes at its own enter; the ball's enter for the same pair is dropped, and nobody exits.
  EXPECT_EQ(Take(), (Lines{"zone.Enter:ball"}));
}

// A body asleep in a trigger and on the ground keeps both touches for as long as nothing changes, and
// what changes around it still ends them.
TEST_F(PhysicsWorldTest, ASleepingBodyKeepsItsTouchesUntilSomethingChanges) {
  // The change is made once the crate sleeps; the reports are those that follow it, and the count
  // is of pairs still touching 20 steps later.
  struct Case {
    const char* name;
    std::function<void(Entity& zone, Entity& crate)> change;
    Lines reports;
    std::size_t touchingAfter;
  };
  // The count starts at 2, crate with ground and crate with zone. Moving the zone away leaves the
  // ground pair, so 1. Disabling the zone also leaves 1, but its own listener is disabled with it
  // and writes no exit.
  const std::vector<Case> cases = {
      {"nothing", [](Entity&, Entity&) {}, {}, 2},
      {"woken", [](Entity&, Entity& crate) { crate.GetComponent<Rigidbody>()->WakeUp(); }, {}, 2},
      // Woken and gone within a step or two: its pairs vanish before they are looked at again.
      {"crate flung away",
       [](Entity&, Entity& crate) { crate.GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 400)); },
       {"zone.Exit:crate"},
       0},
      {"zone moved away",
       [](Entity& zone, Entity&) { zone.GetTransform().SetPosition(Vector3(20, 0.5f, 0)); },
       {"zone.Exit:crate"},
       1},
      // Put back into the world asleep, it meets nothing until it wakes.
      {"crate re-layered", [](Entity&, Entity& crate) { crate.SetLayer(8); }, {"zone.Exit:crate"}, 0},
      {"zone disabled", [](Entity& zone, Entity&) { zone.SetActive(false); }, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The changes move, disable and re-layer things, so each case gets a world of its own.
    TestWorld local;
    PhysicsLayers layers;
    // Layer 8 ignores the zone's layer 5 but still meets the ground on layer 0.
    layers.SetCollision(8, 5, false);
    auto& caseWorld = local.engine.AddModule<PhysicsWorld>(layers);
    std::vector<std::string> notes;
    Entity& ground = local.Create("ground");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(50, 1, 50));
    Entity& zone = local.Create("zone");
    zone.SetLayer(5);
    zone.GetTransform().SetPosition(Vector3(0, 0.5f, 0));
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.SetSize(Vector3(4, 1, 4));
    volume.SetTrigger(true);
    zone.AddComponent<Listener>(notes, "zone");
    Entity& crate = local.Create("crate");
    crate.GetTransform().SetPosition(Vector3(0, 0.6f, 0));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    // 200 steps are 4 s, time to drop the 0.1 m and fall asleep. The asserts below stop a case
    // whose crate is not yet asleep with both touches, as its result would mean nothing.
    local.Frames(200, Time::kFixedDeltaTime);
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());
    ASSERT_EQ(notes, (Lines{"zone.Enter:crate"}));
    ASSERT_EQ(caseWorld.TouchingPairCount(), 2u);
    // Drops the enter report, so what is compared later comes from the change alone.
    notes.clear();
    c.change(zone, crate);
    local.Frames(20, Time::kFixedDeltaTime);
    EXPECT_EQ(notes, c.reports);
    EXPECT_EQ(caseWorld.TouchingPairCount(), c.touchingAfter);
  }
}

// Bullet leaves a pair of a sleeper and a static collider alone, so a moved collider wakes what it
// touched: every crate asleep in a zone hears the zone leave, and crates asleep on a floor fall with it.
TEST_F(PhysicsWorldTest, AMovedStaticColliderWakesTheSleepersItTouched) {
  TestWorld local;
  local.engine.AddModule<PhysicsWorld>(PhysicsLayers());
  std::vector<std::string> notes;
  Entity& ground = local.Create("ground");
  ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
  ground.AddComponent<BoxCollider>().SetSize(Vector3(50, 1, 50));
  Entity& zone = local.Create("zone");
  zone.GetTransform().SetPosition(Vector3(0, 0.5f, 0));
  auto& volume = zone.AddComponent<BoxCollider>();
  volume.SetSize(Vector3(20, 1, 4));
  volume.SetTrigger(true);
  zone.AddComponent<Listener>(notes, "zone");
  std::vector<Rigidbody*> crates;
  for (int i = 0; i < 8; ++i) {
    Entity& crate = local.Create("crate" + std::to_string(i));
    // The centres run from -8 to -8 + 2.2 · 7 = 7.4, inside the zone's -10 to 10. The 1.2 m gaps
    // keep the crates apart, so none can be woken by a neighbour.
    crate.GetTransform().SetPosition(Vector3(-8.0f + 2.2f * static_cast<float>(i), 0.5f, 0));
    crate.AddComponent<BoxCollider>();
    crates.push_back(&crate.AddComponent<Rigidbody>());
  }
  local.Frames(200, Time::kFixedDeltaTime);
  for (Rigidbody* crate : crates) ASSERT_TRUE(crate->IsSleeping()) << crate->GetEntity().GetName();
  // One enter for each crate and nothing besides.
  ASSERT_EQ(notes.size(), crates.size());
  notes.clear();

  zone.GetTransform().SetPosition(Vector3(0, 50, 0));
  local.Frames(10, Time::kFixedDeltaTime);
  // The order of the exits is left open, so they are sorted first. The crate numbers have one
  // digit, so sorting by text gives the same order as counting.
  std::sort(notes.begin(), notes.end());
  Lines exits;
  for (int i = 0; i < 8; ++i) exits.push_back("zone.Exit:crate" + std::to_string(i));
  EXPECT_EQ(notes, exits);

  // The zone's leaving woke the crates. They have to be asleep again before the ground moves, or
  // they would fall without being woken by it.
  local.Frames(200, Time::kFixedDeltaTime);
  for (Rigidbody* crate : crates) ASSERT_TRUE(crate->IsSleeping()) << crate->GetEntity().GetName();
  ground.GetTransform().SetPosition(Vector3(0, -10.5f, 0));
  // The ground's top is now at -10. A free fall of that 10 m takes about 1.43 s, and these steps
  // are 1.8 s.
  local.Frames(90, Time::kFixedDeltaTime);
  for (Rigidbody* crate : crates)
    EXPECT_LT(crate->GetEntity().GetTransform().GetPosition().y, -5.0f) << crate->GetEntity().GetName() << " falls";
}

// Level geometry and chain anchors need no rigidbody: a collider alone is a static object that nothing
// moves or wakes, while a chain hangs from its place in the world.
TEST_F(PhysicsWorldTest, AColliderWithoutARigidbodyIsAStaticObjectNothingWakes) {
  Entity& ground = Ground();
  Entity& anchor = world.Create("anchor");
  anchor.GetTransform().SetPosition(Vector3(0, 5.5f, 0));
  anchor.AddComponent<SphereCollider>().SetRadius(0.1f);
  Entity& link = world.Create("link");
  link.GetTransform().SetPosition(Vector3(0.6f, 4.7f, 0));
  auto& capsule = link.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.15f);
  capsule.SetHeight(0.6f);
  auto& linkBody = link.AddComponent<Rigidbody>();
  // The damping takes the swing out of the link, so that it can come to rest and sleep within the
  // 10 s below.
  linkBody.SetDrag(2.0f);
  linkBody.SetAngularDrag(2.0f);
  auto& joint = link.AddComponent<BallJoint>();
  // The anchor is in the link's own space: (0.6, 4.7) + (-0.6, 0.3) puts it at (0, 5), below the
  // small sphere. No connected body is set, so the joint holds the link to that point of the
  // world.
  joint.SetAnchor(Vector3(-0.6f, 0.3f, 0));
  Ball("ball", Vector3(0, 3, 0));
  Steps(1);
  const Vector3 pivot = link.GetTransform().TransformPoint(Vector3(-0.6f, 0.3f, 0));
  // The link and the ball are the bodies; the ground and the anchor count as static colliders.
  EXPECT_EQ(physics.BodyCount(), 2u);
  EXPECT_EQ(physics.StaticColliderCount(), 2u);
  for (Entity* e : {&ground, &anchor}) {
    const btCollisionObject* object = e->GetComponent<Collider>()->NativeObject();
    ASSERT_NE(object, nullptr);
    // upcast gives null for a collision object that is not a rigid body, which is what a collider
    // alone has to be.
    EXPECT_EQ(btRigidBody::upcast(object), nullptr) << e->GetName() << ": no motion state, no body";
    EXPECT_TRUE(object->isStaticObject()) << e->GetName();
  }
  bool woke = false;
  // Looked at after every step, because a short wake in between would no longer show at the end.
  for (int i = 0; i < 500; ++i) {
    Steps(1);
    for (Entity* e : {&ground, &anchor}) woke |= e->GetComponent<Collider>()->NativeObject()->isActive();
  }
  EXPECT_FALSE(woke) << "a ball landing on the ground and a chain swinging below the anchor wake neither";
  EXPECT_LT(joint.GetSeparation(), 0.01f);
  EXPECT_NEAR(glm::length(link.GetTransform().TransformPoint(Vector3(-0.6f, 0.3f, 0)) - pivot), 0.0f, 0.01f)
      << "the link hangs from where its joint was made";
  EXPECT_LT(link.GetTransform().GetPosition().y, pivot.y) << "and has swung down below it";
  EXPECT_TRUE(linkBody.IsSleeping()) << "a settled chain from a static anchor sleeps; "
                                     << glm::length(linkBody.GetVelocity()) << " "
                                     << glm::length(linkBody.GetAngularVelocity());
}

/// Notes its calls; its hooks may change the world's list of listeners mid-step.
class StepNotes final : public PhysicsStepListener {
 public:
  // The corrects flag is the answer WantsCorrection gives for as long as the object lives.
  StepNotes(std::vector<std::string>& journal, std::string name, bool corrects)
      : _journal(journal), _name(std::move(name)), _corrects(corrects) {}
  // The line goes into the journal before the hook runs, so a listener that removes itself in the
  // hook has still been noted.
  void BeforePhysicsStep(float) override {
    _journal.push_back(_name + ".Before");
    if (before) before();
  }
  void AfterPhysicsStep(float) override {
    _journal.push_back(_name + ".After");
    if (after) after();
  }
  bool WantsCorrection() const override { return _corrects; }
  void OnBodyLeaving(btRigidBody&) override {}
  std::function<void()> before, after;

 private:
  std::vector<std::string>& _journal;
  std::string _name;
  bool _corrects;
};

TEST_F(PhysicsWorldTest, ListenersMayComeAndGoWhileTheStepWalksThem) {
  // These live on the stack while the world outlives the test body, so any still registered must
  // be removed before the test ends.
  StepNotes a(journal, "a", false), b(journal, "b", false), c(journal, "c", false), late(journal, "late", false);
  physics.AddListener(a);
  physics.AddListener(b);
  physics.AddListener(c);
  // a drops b (not called yet) and itself, and brings in a listener heard only from the next step.
  a.before = [&] {
    physics.RemoveListener(b);
    physics.RemoveListener(a);
    physics.AddListener(late);
  };
  // Steps the world directly rather than through a frame, so exactly one step is journaled.
  physics.Step(Time::kFixedDeltaTime);
  // b is skipped though it was registered when the step began, c is not passed over when the list
  // shrinks before it, and late has to wait. No After lines appear, since none of these asks for
  // correction.
  EXPECT_EQ(Take(), (Lines{"a.Before", "c.Before"}));
  physics.Step(Time::kFixedDeltaTime);
  EXPECT_EQ(Take(), (Lines{"c.Before", "late.Before"}));
  physics.RemoveListener(c);
  physics.RemoveListener(late);
}

TEST_F(PhysicsWorldTest, CorrectionPassesRunOnlyWhileSomeListenerCorrects) {
  StepNotes idle(journal, "idle", false), fixer(journal, "fixer", true);
  physics.AddListener(idle);
  physics.Step(Time::kFixedDeltaTime);
  EXPECT_EQ(Take(), (Lines{"idle.Before"}));
  physics.AddListener(fixer);
  // Every pass sees every listener; one taken out in a pass is not called in the passes after it.
  int passes = 0;
  // idle was added first and has already been called when fixer removes it in the second pass, so
  // it ends with two After lines.
  fixer.after = [&] {
    if (++passes == 2) physics.RemoveListener(idle);
  };
  physics.Step(Time::kFixedDeltaTime);
  const Lines notes = Take();
  // Guards the slice below, which takes the first six lines: two Before, then two passes of two
  // After.
  ASSERT_GE(notes.size(), 6u);
  EXPECT_EQ((Lines(notes.begin(), notes.begin() + 6)),
            (Lines{"idle.Before", "fixer.Before", "idle.After", "fixer.After", "idle.After", "fixer.After"}));
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "idle.After"), 2);
  // Passes go on after idle has left. How many there are in a step is not fixed here.
  EXPECT_GT(std::count(notes.begin(), notes.end(), "fixer.After"), 2);
  physics.RemoveListener(fixer);
}

}  // namespace
}  // namespace pelorin::testing
