/*
 * Drives one hook hand through presses, aims and releases in a small physics scene and checks the
 * states, cable and events that follow. A press selects a target and, in most cases, attaches the
 * cable; the release fires the shot, and frames then have to run before the hand arrives. An
 * anchor shot goes from Idle to Move and back to Idle, while a prop shot goes through DragProp to
 * DropProp, where the next press on a hook target throws the prop. Tests that loop over cases
 * share one hand, cable and state machine, so they destroy their entities before the next case
 * and, where needed, reset the hand.
 */
#include "player/MyHook.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "HookScene.h"
#include "engine/physics/Joint.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Records what the left hand announces through OnHook: how often, by whom and with which flag. The
// test framework builds a new fixture for each test, so the count starts at zero there, but it is
// not cleared between the cases of a loop inside one test.
class MyHookTest : public HookScene {
 protected:
  MyHookTest() {
    left.hook->OnHook.Add([this](MyHook* sender, bool switchHook) {
      ++hooks;
      lastSender = sender;
      lastSwitch = switchHook;
    });
  }

  /// Runs frames until the hand leaves the state (at most `limit` frames); the frames it took.
  int RunWhile(HookState state, int limit = 240) {
    // The result is 0 if the hand is not in the state to begin with, and equals the limit if the
    // hand never leaves it. Running out of frames is no failure here, so a caller has to check the
    // state afterwards to tell arrival from a timeout.
    int n = 0;
    while (left.hook->GetState() == state && n < limit) {
      world.Frame();
      ++n;
    }
    return n;
  }

  /// A prop pulled all the way to the left hand and held there.
  Weapon& HeldProp() {
    Weapon& prop = Prop("Crate", {0, 0, 6});
    Shoot(*left.hook, {0, 0, 6});
    RunWhile(HookState::DragProp);
    // An EXPECT, because the fatal ASSERT macros need a function returning void. If the pull
    // fails, the test is marked as failed but the caller still gets the prop and carries on.
    EXPECT_EQ(left.hook->GetState(), HookState::DropProp);
    return prop;
  }

  int hooks = 0;
  MyHook* lastSender = nullptr;
  // True after a shot at an anchor, false after one that takes a prop or shatters a breakable. It
  // keeps the last value, so it means something only once the count shows that an event came.
  bool lastSwitch = false;
};

TEST_F(MyHookTest, APressOnAnAnchorOrBreakableAttachesTheEndToThePointAndChangesNoState) {
  // The three kinds share one test because a press treats them alike: the cable's end goes to the
  // free point and not to the target, and the hand stays Idle until the release.
  for (HookTargetType kind : {HookTargetType::Object3D, HookTargetType::Object2D, HookTargetType::BrokenProp}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Entity& target = Target("Target", kind, {0, 4, 8});
    Press(*left.hook, {0, 4, 8});
    EXPECT_TRUE(Holds(left, left.point));
    EXPECT_FLOAT_EQ(Link0(left).slack, 0.5f);
    EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, 0.0f);
    EXPECT_EQ(left.hook->GetCurrentTarget(), kind);
    EXPECT_EQ(left.hook->GetState(), HookState::Idle);
    EXPECT_EQ(machine->Count<HookProp>(), 0);
    // The point went onto the target's surface: where the hand sees it for Object3D, where the finger is
    // for the others.
    const Vector3 p = left.point->GetTransform().GetPosition();
    // For Object3D the point is expected around y = 3.5, below the target's centre at 4, since the
    // hand looks up at it from below. With the tolerance that allows 2.95 to 4.05, against 3.45 to
    // 4.55 for the other kinds.
    EXPECT_NEAR(p.y, kind == HookTargetType::Object3D ? 3.5f : 4.0f, 0.55f);
    EXPECT_NEAR(p.z, 8.0f, 0.55f);
    EXPECT_EQ(hooks, 0);
    // Holding on before the release pulls nothing.
    for (int i = 0; i < 10; ++i) {
      PointAt({0, 4, 8});
      left.hook->Input(InputType::Aim);
    }
    EXPECT_LT(glm::length(agent->GetTransform().GetPosition()), 0.05f);
    // The next kind is placed at the same spot, so the cable must be let go and the old target
    // removed at once, or the next press could meet the old one.
    left.hook->Reset();
    world.GetEngine().DestroyNow(target);
  }
}

TEST_F(MyHookTest, APressOnAPropPushesHookPropAndAttachesTheCableToTheProp) {
  Weapon& prop = Prop("Crate", {0, 0, 6});
  Press(*left.hook, {0, 0, 6});
  EXPECT_EQ(machine->Count<HookProp>(), 1);
  // Unlike an anchor press, which attaches the free point, this hangs the cable on the prop's own
  // CableShape, so the later reeling pulls the prop itself.
  EXPECT_TRUE(Holds(left, prop.GetEntity().GetComponent<CableShape>()));
  EXPECT_EQ(left.hook->GetProp(), &prop.GetTransform());
  EXPECT_EQ(left.hook->GetCurrentTarget(), HookTargetType::Prop);
  EXPECT_EQ(left.hook->GetState(), HookState::Idle);
  EXPECT_TRUE(left.marker->IsActiveSelf());
}

// A hand hanging from its anchor starts the line of sight inside that anchor, and an anchor may stand
// between the hand and the prop: neither is pulled, the prop pressed on is.
TEST_F(MyHookTest, APropPressSeesPastAnchorsOnTheLineOfSight) {
  // The first anchor sits within half a unit of the origin, around the hand; the other two stand
  // halfway to the prop at z = 6. Expecting the prop's transform, and not just some attachment,
  // shows that the anchor was passed over.
  const struct {
    const char* name;
    HookTargetType kind;
    Vector3 position;
  } cases[] = {
      {"the anchor the hand hangs from", HookTargetType::Object3D, {0, 0.3f, 0.4f}},
      {"an anchor between", HookTargetType::Object3D, {0, 0, 3}},
      {"a flat anchor between", HookTargetType::Object2D, {0, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& anchor = Target("Anchor", c.kind, c.position);
    Weapon& prop = Prop("Crate", {0, 0, 6});
    Press(*left.hook, {0, 0, 6});
    EXPECT_EQ(left.hook->GetProp(), &prop.GetTransform());
    EXPECT_TRUE(Holds(left, prop.GetEntity().GetComponent<CableShape>()));
    left.hook->Reset();
    world.GetEngine().DestroyNow(anchor);
    world.GetEngine().DestroyNow(prop.GetEntity());
  }
}

TEST_F(MyHookTest, AnAnchorShotReelsTheAgentInUntilTheHandArrivesAndThenHangs) {
  Entity& anchor = Target("Anchor", HookTargetType::Object3D, {0, 0, 10});
  Shoot(*left.hook, {0, 0, 10});
  EXPECT_EQ(left.hook->GetState(), HookState::Move);
  // A negative spawn speed takes cable in, which is what pulls the agent along. The slack of 0.5
  // given by the press drops to 0 at the same time, so the cable is taut from the start.
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, -left.hook->_hookSpeed);
  EXPECT_FLOAT_EQ(Link0(left).slack, 0.0f);
  EXPECT_EQ(left.point->GetTransform().GetParent(), &anchor.GetTransform()) << "the end rides on the anchor";
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(lastSender, left.hook);
  EXPECT_TRUE(lastSwitch);

  // The wait is capped at 240 frames, so the Idle check after it is what proves that the hand
  // arrived. The lower bound on the frames rules out a jump straight to the anchor.
  const int frames = RunWhile(HookState::Move);
  EXPECT_EQ(left.hook->GetState(), HookState::Idle);
  EXPECT_GT(frames, 5) << "the agent travels, it is not teleported";
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, 0.0f);
  EXPECT_TRUE(Holds(left, left.point)) << "the agent hangs on the cable";
  // The squared distance is compared with the field directly, so the field acts as a squared
  // length: a value of 4 would mean arrival within 2 units, not 4.
  const Vector3 d = left.hook->_hook->GetPosition() - left.point->GetTransform().GetPosition();
  EXPECT_LT(glm::dot(d, d), left.hook->_minLengthRope);
}

TEST_F(MyHookTest, WithTheDistanceTestsOffTheCableKeepsReeling) {
  Target("Anchor", HookTargetType::Object3D, {0, 0, 10});
  // Whatever its name suggests, this flag does not stop the shot from firing; with it off, the
  // hand no longer notices that it has arrived. The state is therefore still Move, and the cable
  // still reeling, after all 120 frames.
  left.hook->isMouseInputEnabledd = false;
  Shoot(*left.hook, {0, 0, 10});
  RunWhile(HookState::Move, 120);
  EXPECT_EQ(left.hook->GetState(), HookState::Move);
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, -left.hook->_hookSpeed);
}

TEST_F(MyHookTest, EveryFiredShotDividesTheBodysSpeedBySlowDownOnCable) {
  settings->velocitySlowDownOnCabel = 2.0f;
  Target("Anchor", HookTargetType::Object3D, {0, 3, 10});
  Press(*left.hook, {0, 3, 10});
  // Set between press and release, with no frame run before the check, so only the shot can change
  // it. Divided by 2, the velocity (0, 2, 6) becomes (0, 1, 3).
  body->SetVelocity({0, 2, 6});
  left.hook->Input(InputType::Hook);
  EXPECT_EQ(left.hook->GetState(), HookState::Move);
  const Vector3 v = body->GetVelocity();
  EXPECT_NEAR(v.y, 1.0f, 1e-4);
  EXPECT_NEAR(v.z, 3.0f, 1e-4);
}

TEST_F(MyHookTest, APropShotTakesTheWeaponAndReelsItToTheHand) {
  Weapon& prop = Prop("Crate", {0, 0, 6});
  int takes = 0;
  prop.OnTake.Add([&] { ++takes; });
  Shoot(*left.hook, {0, 0, 6});
  EXPECT_EQ(takes, 1);
  // Taking the prop moves it to the temporary layer, and this has already happened when the
  // release returns, before any frame is run to reel it in.
  EXPECT_EQ(prop.GetEntity().GetLayer(), kTempLayer);
  EXPECT_EQ(left.hook->GetState(), HookState::DragProp);
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, -left.hook->_dragSpeed);
  EXPECT_EQ(hooks, 1);
  EXPECT_FALSE(lastSwitch);
  EXPECT_FALSE(left.marker->IsActiveSelf());

  RunWhile(HookState::DragProp);
  EXPECT_EQ(left.hook->GetState(), HookState::DropProp);
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, 0.0f);
  EXPECT_TRUE(Holds(left, prop.GetEntity().GetComponent<CableShape>())) << "the prop stays on the cable";
  const Vector3 d = left.hook->_hook->GetPosition() - prop.GetTransform().GetPosition();
  // Squared distance again, this time against the prop's own threshold, which is separate from the
  // one that ends an anchor shot.
  EXPECT_LT(glm::dot(d, d), left.hook->_minLenghPropRope);
}

TEST_F(MyHookTest, APressOnAnyHookTargetThrowsTheHeldPropTowardThePointUnderTheFinger) {
  Weapon& prop = HeldProp();
  int drops = 0;
  prop.OnDrop.Add([&] { ++drops; });
  Target("Far", HookTargetType::Object3D, {0, 6, 12});
  Press(*left.hook, {0, 6, 12});
  EXPECT_EQ(machine->Count<UnhookProp>(), 1);
  // The one HookProp is left from picking the prop up. A second would mean that the throwing press
  // had also selected the target it aims at.
  EXPECT_EQ(machine->Count<HookProp>(), 1) << "the throwing press selects nothing";
  EXPECT_EQ(left.hook->GetState(), HookState::DropProp);
  EXPECT_EQ(left.hook->GetProp(), nullptr);
  EXPECT_FALSE(Link0(left).body);

  // Nothing but hook targets lies under the finger, so the throw aims at the finger's point in the
  // prop's own depth: the prop's speed changes toward the target, not into the screen.
  const Vector3 from = prop.GetTransform().GetPosition();
  // Read after the press and one frame before the second reading, so the difference holds the push
  // of the throw and not the speed the prop had from being reeled in.
  const Vector3 before = prop.GetEntity().GetComponent<Rigidbody>()->GetVelocity();
  world.Frame();
  const Vector3 change = prop.GetEntity().GetComponent<Rigidbody>()->GetVelocity() - before;
  // Fatal, since normalizing a change of almost zero would make the direction check below
  // meaningless. The 0.95 there allows about 18 degrees off the line to the target.
  ASSERT_GT(glm::length(change), 1.0f);
  EXPECT_GT(glm::dot(glm::normalize(change), glm::normalize(Vector3(0, 6, 12) - from)), 0.95f);
  world.RunFor(0.5);
  // The drop is checked only after half a second of simulation, so the test does not demand that
  // OnDrop comes with the press itself.
  EXPECT_EQ(drops, 1);
}

TEST_F(MyHookTest, AThrowLeavesAtItsOwnSpeedAcrossTheScreenWhateverThePropSwungAtOrTheAimMet) {
  struct Case {
    const char* name;
    Vector3 carried;
    bool wallBehind;
  };
  const Case cases[] = {
      {"still, nothing behind the target", {0, 0, 0}, false},
      {"swinging, nothing behind the target", {0, 4, -6}, false},
      {"still, a wall behind the target", {0, 0, 0}, true},
      {"swinging, a wall behind the target", {0, -3, 5}, true},
  };
  // The tuning record's drop force on the crate's kilogram for one step.
  const float speed = settings->WeaponParams[0].DropForce * Time::kFixedDeltaTime;
  const Vector3 aim{0, 6, 12};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weapon& prop = HeldProp();
    Entity& target = Target("Far", HookTargetType::Object3D, aim);
    Entity& wall = world.Create("Wall");
    // Behind the target as the camera sees it: the aim ray looks through hook targets and meets it.
    wall.GetTransform().SetPosition({3, 6, 12});
    // Without the collider the wall is an empty entity that no ray can meet, which lets all cases
    // share the same setup and cleanup. With it, the box spans x from 2.5 to 3.5, well off the
    // play plane, so a throw aimed at the wall itself would show up as sideways speed.
    if (c.wallBehind) wall.AddComponent<BoxCollider>().SetSize({1, 20, 20});
    PointAt(aim);
    Rigidbody* held = prop.Body();
    // The carried speed and spin are set just before the press, with no frame between, so the
    // throw meets them undamped. The checks below then require that neither survives: same speed
    // in all cases, and no rotation left.
    held->SetVelocity(c.carried);
    held->SetAngularVelocity({4, 0, 0});
    const Vector3 from = prop.GetTransform().GetPosition();
    left.hook->Input(InputType::SetPoint);
    ASSERT_EQ(left.hook->GetProp(), nullptr) << "thrown";
    world.Frames(2);
    const Vector3 v = held->GetVelocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f) << "in the play plane";
    EXPECT_NEAR(glm::length(v), speed, 0.05f);
    // The x part is left out because the throw has to stay in the play plane. A dot product of
    // 0.99 allows about 8 degrees of error, tighter than in the single-throw test above.
    const Vector3 onScreen = glm::normalize(Vector3(0, aim.y - from.y, aim.z - from.z));
    EXPECT_GT(glm::dot(glm::normalize(v), onScreen), 0.99f);
    EXPECT_LT(glm::length(held->GetAngularVelocity()), 1e-3f);
    for (Entity* e : {&prop.GetEntity(), &target, &wall}) world.GetEngine().DestroyNow(*e);
  }
}

TEST_F(MyHookTest, AThrownPropTakesWhatIsJointedToItAlongAsOneBody) {
  Weapon& prop = Prop("Arm", {0, 0, 6});
  // A heavier body hanging from the prop by a joint, as a ragdoll's torso hangs from its arm.
  Entity& torso = world.Create("Torso");
  // Out of the agent's way, as a taken ragdoll's parts are.
  torso.SetLayer(kTempLayer);
  torso.GetTransform().SetPosition({0, -1, 6});
  torso.AddComponent<BoxCollider>().SetSize({0.4f, 0.8f, 0.4f});
  auto& torsoBody = torso.AddComponent<Rigidbody>();
  torsoBody.SetUseGravity(false);
  // Together with the crate's one kilogram this makes the four by which the expected speed is
  // divided below; changing this mass means changing that divisor. Gravity is off so that falling
  // does not alter the torso's speed during the 0.3 seconds before the check.
  torsoBody.SetMass(3.0f);
  auto& joint = torso.AddComponent<BallJoint>();
  joint.SetConnectedBody(prop.Body());
  joint.SetAnchor({0, 0.7f, 0});
  Shoot(*left.hook, {0, 0, 6});
  RunWhile(HookState::DragProp);
  ASSERT_EQ(left.hook->GetState(), HookState::DropProp);

  Target("Far", HookTargetType::Object3D, {0, 6, 12});
  PointAt({0, 6, 12});
  // Gives the torso a motion of its own right before the throw. If the throw only added to it, the
  // two bodies would leave at different speeds and swing about the joint.
  torsoBody.SetVelocity({0, 3, -2});
  left.hook->Input(InputType::SetPoint);
  world.RunFor(0.3);
  // The force is the crate's, shared by the two bodies' four kilograms; neither swings about the other.
  const float speed = settings->WeaponParams[0].DropForce * Time::kFixedDeltaTime / 4.0f;
  for (const Rigidbody* b : {prop.Body(), &torsoBody}) {
    SCOPED_TRACE(b->GetEntity().GetName());
    EXPECT_NEAR(glm::length(b->GetVelocity()), speed, 0.05f);
    EXPECT_LT(glm::length(b->GetAngularVelocity()), 0.05f);
  }
  // Equal speeds alone could still point in different directions, so the difference of the two
  // velocities is checked as well.
  EXPECT_LT(glm::length(prop.Body()->GetVelocity() - torsoBody.GetVelocity()), 0.05f);
}

TEST_F(MyHookTest, APropPressedOnButNeverPulledIsNeverThrown) {
  struct Case {
    const char* name;
    Vector3 releasedAt;
    // What lies under the finger at the release: 0 nothing, 1 ground that is no hook target, 2 a hook
    // target of no kind.
    int under;
    // True if the release frees the cable and forgets the prop. Over a target of kind None both
    // stay, and it is the next press that has to clear them without throwing.
    bool letGoAtRelease;
  };
  const Case cases[] = {
      {"released over the empty sky", {0, 40, 6}, 0, true},
      {"released over plain ground", {0, -5, 6}, 1, true},
      {"released over a hook target of no kind", {0, -5, 6}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weapon& prop = Prop("Crate", {0, 0, 6});
    int takes = 0, drops = 0;
    prop.OnTake.Add([&] { ++takes; });
    prop.OnDrop.Add([&] { ++drops; });
    Entity* under = nullptr;
    if (c.under == 1) {
      under = &world.Create("Ground");
      under->GetTransform().SetPosition(c.releasedAt);
      under->AddComponent<BoxCollider>();
    } else if (c.under == 2) {
      under = &Target("Nothing", HookTargetType::None, c.releasedAt);
    }
    Press(*left.hook, {0, 0, 6});
    ASSERT_TRUE(Holds(left, prop.GetEntity().GetComponent<CableShape>()));
    Release(*left.hook, c.releasedAt);
    // Compares two truth values: the cable's link must be without a body exactly when the case
    // says that the release lets go.
    EXPECT_EQ(!Link0(left).body, c.letGoAtRelease) << "the cable lets go of the prop";
    EXPECT_EQ(left.hook->GetProp() == nullptr, c.letGoAtRelease);

    // The next press on a hook target is a press like any other, not a throw.
    Entity& anchor = Target("Anchor", HookTargetType::Object3D, {0, 6, 12});
    Press(*left.hook, {0, 6, 12});
    // In the third case the prop is still selected when this press comes. Selection alone must not
    // count as holding, or the press would throw a prop that was never taken.
    EXPECT_EQ(machine->Count<UnhookProp>(), 0);
    EXPECT_EQ(left.hook->GetProp(), nullptr);
    EXPECT_EQ(left.hook->GetCurrentTarget(), HookTargetType::Object3D);
    EXPECT_TRUE(Holds(left, left.point));
    EXPECT_FALSE(left.marker->IsActiveSelf());
    // Gives a late take or drop time to arrive before the counts are checked; a real throw raises
    // OnDrop within the same half second.
    world.RunFor(0.5);
    EXPECT_EQ(takes, 0);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(prop.State(), WeaponState::None);
    left.hook->Reset();
    for (Entity* e : {&prop.GetEntity(), &anchor, under})
      if (e) world.GetEngine().DestroyNow(*e);
  }
}

TEST_F(MyHookTest, WhileAPropIsHeldAPressOffEveryHookTargetDoesNothing) {
  Weapon& prop = HeldProp();
  Entity& ground = world.Create("Ground");
  ground.GetTransform().SetPosition({0, -5, 6});
  // The box is 20 units long in z, from -4 to 16 with its top at y = -4.5, so the press at z = 6
  // lands on a solid thing that is no hook target. The second press covers the other case, nothing
  // under the finger at all.
  ground.AddComponent<BoxCollider>().SetSize({1, 1, 20});
  Press(*left.hook, {0, -5, 6});
  Press(*left.hook, {0, 40, 6});  // the empty sky
  EXPECT_EQ(machine->Count<UnhookProp>(), 0);
  EXPECT_EQ(left.hook->GetProp(), &prop.GetTransform());
  EXPECT_TRUE(Holds(left, prop.GetEntity().GetComponent<CableShape>()));
}

TEST_F(MyHookTest, AReleaseOnAnotherKindThanPressedLetsTheCableGoAndFiresNothing) {
  struct Case {
    const char* name;
    HookTargetType pressed, released;
    // The marker is checked only where markerHidden is true; false means that the case says
    // nothing about it, not that the marker must stay visible. The error effect is compared both
    // ways.
    bool errorEffect, markerHidden;
  };
  const Case cases[] = {
      {"prop then anchor", HookTargetType::Prop, HookTargetType::Object3D, false, false},
      {"3D then 2D", HookTargetType::Object3D, HookTargetType::Object2D, true, false},
      {"2D then breakable", HookTargetType::Object2D, HookTargetType::BrokenProp, true, false},
      {"3D then prop", HookTargetType::Object3D, HookTargetType::Prop, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 a{0, 4, 8}, b{0, -4, 8};
    Entity& first = c.pressed == HookTargetType::Prop ? Prop("A", a).GetEntity() : Target("A", c.pressed, a);
    Entity& second = c.released == HookTargetType::Prop ? Prop("B", b).GetEntity() : Target("B", c.released, b);
    // The effect and the marker keep their state from one case to the next, so both are put in a
    // known state first. Otherwise an effect still playing from the 3D then 2D case could pass for
    // the next one's.
    left.error->Stop(true);
    left.marker->SetActive(true);
    Press(*left.hook, a);
    Release(*left.hook, b);
    EXPECT_FALSE(Link0(left).body);
    EXPECT_EQ(left.hook->GetProp(), nullptr);
    EXPECT_EQ(left.hook->GetState(), HookState::Idle);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(left.error->IsPlaying(), c.errorEffect);
    if (c.markerHidden) {
      EXPECT_FALSE(left.marker->IsActiveSelf());
    }
    world.GetEngine().DestroyNow(first);
    world.GetEngine().DestroyNow(second);
  }
}

TEST_F(MyHookTest, ABreakableShatteredByTheReleaseLetsTheCableGoWithoutAStateChange) {
  Entity& vase = Target("Vase", HookTargetType::BrokenProp, {0, 3, 9});
  // The reference turns false once the entity is destroyed, so the test can ask whether the vase
  // is gone without touching a dead object.
  const Ref<Entity> vaseRef(&vase);
  Shoot(*left.hook, {0, 3, 9});
  world.Frame();
  EXPECT_FALSE(vaseRef) << "Broke destroys the prop";
  EXPECT_TRUE(left.error->IsPlaying());
  EXPECT_FALSE(Link0(left).body);
  EXPECT_EQ(left.hook->GetState(), HookState::Idle);
  // The shot still counts as fired and is announced once, with the flag false, although the cable
  // has let go and the hand never left Idle.
  EXPECT_EQ(hooks, 1);
  EXPECT_FALSE(lastSwitch);
}

/// A thrown weapon still in flight, like a shuriken.
class DroppingWeapon : public Weapon {
 public:
  // Sets the flag during initialization, so the weapon already counts as dropping when the press
  // reaches it and no real throw has to be staged.
  void Init() override { SetIsDropping(true); }
};

TEST_F(MyHookTest, AWeaponStillDroppingIsSelectedButNotAttachedAndTheReleaseStillTakesIt) {
  DroppingWeapon& star = Prop<DroppingWeapon>("Shuriken", {0, 2, 6});
  int takes = 0;
  star.OnTake.Add([&] { ++takes; });
  Press(*left.hook, {0, 2, 6});
  EXPECT_EQ(machine->Count<HookProp>(), 1);
  EXPECT_EQ(left.hook->GetProp(), &star.GetTransform());
  // Selecting and attaching are separate steps: the press records the prop and pushes HookProp,
  // yet leaves the cable empty. The release works from the selection, so it still takes the weapon
  // and starts to drag it.
  EXPECT_FALSE(Link0(left).body) << "not re-attached";
  Release(*left.hook, {0, 2, 6});
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(left.hook->GetState(), HookState::DragProp);
}

TEST_F(MyHookTest, AFlatAnchorShotIsRefusedOnlyByBlockingThingsOnTheHookTargetLayer) {
  struct Case {
    const char* name;
    int obstacle;  // 0 none, 1 a weapon that does not block, 2 a blocking weapon, 3 another hook target
    bool fires;
  };
  const Case cases[] = {
      {"clear", 0, true}, {"loose weapon", 1, true}, {"blocking weapon", 2, false}, {"anchor", 3, false}};
  // A backdrop behind the play plane, tapped where the line from the hand passes the obstacle's place.
  const Vector3 tapped{0.8f, 0.1f, 11.5f}, between{0.4f, 0.2f, 6.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box spans x from 0.8 to 1.2 and z from 8 to 16, so the tapped point at x = 0.8 lies on
    // its near face, while the obstacle at z = 6 stands clear in front of it.
    Entity& wall = Target("Wall", HookTargetType::Object2D, {1.0f, 0, 12}, {0.4f, 10, 8});
    Entity* obstacle = nullptr;
    if (c.obstacle == 1 || c.obstacle == 2) {
      Weapon& w = Prop("Obstacle", between);
      w.SetBlock(c.obstacle == 2);
      obstacle = &w.GetEntity();
    } else if (c.obstacle == 3) {
      obstacle = &Target("Obstacle", HookTargetType::Object3D, between, {0.6f, 0.6f, 0.6f});
    }
    left.error->Stop(true);
    Press(*left.hook, tapped);
    ASSERT_EQ(left.hook->GetCurrentTarget(), HookTargetType::Object2D);
    ASSERT_TRUE(left.marker->IsActiveSelf());
    // The release is sent on its own so that the kind and the marker can be checked after the
    // press. A refused shot must be the press's doing in no part: the obstacle is judged here,
    // letting the cable go, playing the error effect and hiding the marker.
    left.hook->Input(InputType::Hook);
    EXPECT_EQ(left.hook->GetState() == HookState::Move, c.fires);
    EXPECT_EQ(static_cast<bool>(Link0(left).body), c.fires);
    EXPECT_EQ(left.error->IsPlaying(), !c.fires);
    EXPECT_EQ(left.marker->IsActiveSelf(), c.fires);
    left.hook->Reset();
    world.GetEngine().DestroyNow(wall);
    if (obstacle) world.GetEngine().DestroyNow(*obstacle);
  }
}

TEST_F(MyHookTest, ACableWithoutLinksFailsTheShotOutOfRange) {
  Target("Anchor", HookTargetType::Object3D, {0, 0, 10});
  left.cable->SetLinks({});
  left.cable->Rebuild();
  PointAt({0, 0, 10});
  // The exception already comes from the press, so no release is sent. The target kind is still
  // None afterwards, which means a failed press leaves no half-made selection of that kind behind.
  EXPECT_THROW(left.hook->Input(InputType::SetPoint), std::out_of_range);
  EXPECT_EQ(left.hook->GetCurrentTarget(), HookTargetType::None);
}

TEST_F(MyHookTest, APressOnNothingOrOnAThingThatIsNoHookTargetDoesNothing) {
  Entity& rock = world.Create("Rock");
  rock.GetTransform().SetPosition({0, 0, 8});
  // The rock has a collider, so the first press does hit something, but it carries no hook target.
  // The second press, at y = 30, passes over it and meets nothing, and the checks below cover both
  // together.
  rock.AddComponent<BoxCollider>();
  Press(*left.hook, {0, 0, 8});
  Press(*left.hook, {0, 30, 8});
  EXPECT_EQ(left.hook->GetHookTarget(), nullptr);
  EXPECT_EQ(left.hook->GetCurrentTarget(), HookTargetType::None);
  EXPECT_FALSE(Link0(left).body);
}

}  // namespace
}  // namespace pelorin::testing
