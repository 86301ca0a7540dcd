/*
 * Checks when components receive their callbacks as entities are created, switched, moved,
 * destroyed and carried across scene loads. Probe components write each callback to a shared
 * journal, and the tests compare that journal after each step. A default frame lasts 1/60 s and a
 * physics step 0.02 s, so the number of physics ticks depends on the time left over from earlier
 * frames. Destroy and LoadScene take effect at the end of a frame, while DestroyNow, SetActive and
 * Release act before they return. The last tests check that refused scene loads and throwing
 * callbacks leave the rest running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// Writes every callback it receives to a shared journal as "<name>.<Callback>".
class Probe : public Behaviour {
 public:
  // Keeps a reference to the journal, not a copy, so the vector must live longer than the probe,
  // whose last callbacks come during teardown.
  Probe(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFrameTick() override { Note("Tick"); }
  void OnPhysicsTick() override { Note("Physics"); }
  void OnLateFrameTick() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

 protected:
  // All callbacks pass through here, so a subclass can react to any of them by overriding this one
  // method.
  virtual void Note(const char* what) { _journal.push_back(_name + "." + what); }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives the world: probes still write to it while the world tears down.
  std::vector<std::string> journal;
  TestWorld world;
  // Returns the lines so far and empties the journal in one step, so each check sees what happened
  // since the last one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, CreateEnableOnAddStartBeforeFirstTickThenTicksInOrder) {
  Entity& e = world.Create("a");
  e.AddComponent<Probe>(journal, "a");
  EXPECT_EQ(Take(), (Lines{"a.Create", "a.Enable"}));

  // 1/60 s: no physics step yet (0.02 s), so the first frame starts and ticks only.
  world.Frame();
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Tick", "a.Late"}));
  // Two frames add up to 0.033 s, enough for one physics step with 0.013 s carried over. The
  // physics tick comes before the frame tick.
  world.Frame();
  EXPECT_EQ(Take(), (Lines{"a.Physics", "a.Tick", "a.Late"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
  Entity& e = world.Create("a");
  e.AddComponent<Probe>(journal, "a");
  world.Frame();
  Take();
  world.Frame(0.1f);  // five steps of 0.02 s
  const Lines lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.Physics"), 5);

  // With a time scale of 0 no game time passes, so no physics step comes due, but frame ticks go
  // on.
  world.engine.GetTime().SetTimeScale(0.0f);
  world.Frame(0.1f);
  const Lines paused = Take();
  EXPECT_EQ(std::count(paused.begin(), paused.end(), "a.Physics"), 0);
  EXPECT_EQ(std::count(paused.begin(), paused.end(), "a.Tick"), 1);
}

TEST_F(LifecycleTest, InactiveEntityCreatesItsComponentsOnFirstActivation) {
  Entity& parent = world.Create("parent");
  parent.SetActive(false);
  Entity& child = world.Create("child", parent);
  child.AddComponent<Probe>(journal, "child");
  // The parent's probe is added after the child's, so the order checked below comes from the
  // hierarchy and not from the order of adding.
  parent.AddComponent<Probe>(journal, "parent");
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child.IsActiveInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"parent.Create", "parent.Enable", "child.Create", "child.Enable"}));

  parent.SetActive(false);
  EXPECT_EQ(Take(), (Lines{"parent.Disable", "child.Disable"}));
  // OnCreate runs once in a component's life: the second activation brings OnEnable alone.
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"parent.Enable", "child.Enable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyWhenEnabledAndGetsNoTicks) {
  Entity& e = world.Create("a");
  auto& probe = e.AddComponent<Probe>(journal, "a");
  probe.SetEnabled(false);
  // Two frames pass while the probe is disabled, and no Start appears: it is put off until the
  // probe is enabled again.
  world.Frames(2);
  EXPECT_EQ(Take(), (Lines{"a.Create", "a.Enable", "a.Disable"}));
  probe.SetEnabled(true);
  // The third frame has 0.013 s left over plus 0.017 s of its own, so exactly one physics step is
  // due, and it must wait for OnStart.
  world.Frame();
  // The start comes before the first tick of any kind, the physics tick included.
  EXPECT_EQ(Take(), (Lines{"a.Enable", "a.Start", "a.Physics", "a.Tick", "a.Late"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndDestroyNowDoesNot) {
  Entity& a = world.Create("a");
  a.AddComponent<Probe>(journal, "a");
  Entity& b = world.Create("b");
  b.AddComponent<Probe>(journal, "b");
  world.Frame();
  Take();

  Ref<Entity> refA(a), refB(b);
  world.engine.Destroy(a);
  // Destroy only marks the entity, so the reference still holds; DestroyNow has run OnDisable and
  // OnDestroy by the time it returns.
  EXPECT_TRUE(refA);
  world.engine.DestroyNow(b);
  EXPECT_FALSE(refB);
  EXPECT_EQ(Take(), (Lines{"b.Disable", "b.Destroy"}));

  world.Frame();
  EXPECT_FALSE(refA);
  // Still ticked in the frame it was destroyed in: destruction happens at its end.
  EXPECT_EQ(Take(), (Lines{"a.Physics", "a.Tick", "a.Late", "a.Disable", "a.Destroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
  Entity& a = world.Create("a");
  Ref<Entity> ref(a);
  world.engine.GetTime().SetTimeScale(0.5f);
  // The delay counts game time. At half speed 0.9 s of frames is 0.45 s, short of the 0.5 s delay,
  // and the further 0.2 s brings it to 0.55 s.
  world.engine.Destroy(a, 0.5f);
  world.RunFor(0.9);  // 0.45 s of game time
  EXPECT_TRUE(ref);
  world.RunFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndRefsGoMissing) {
  Entity& parent = world.Create("parent");
  Entity& child = world.Create("child", parent);
  auto& probe = child.AddComponent<Probe>(journal, "child");
  Ref<Probe> probeRef(probe);
  Ref<Entity> childRef(child);
  Ref<Transform> transformRef(child.GetTransform());
  world.engine.DestroyNow(parent);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(transformRef);
  // IsSet stays true after the target is gone, which tells a reference that lost its target from
  // one that was never given any.
  EXPECT_TRUE(probeRef.IsSet());
  EXPECT_EQ(world.ActiveScene().Roots().size(), 0u);
  // The root has left the scene at once, while the entity count is read after a frame has passed.
  world.Frame();
  EXPECT_EQ(world.ActiveScene().EntityCount(), 0u);
}

/// Destroys a target (or itself) from inside its tick.
class Destroyer : public Behaviour {
 public:
  // Turns false once the target is destroyed, so later ticks do nothing instead of destroying it
  // twice.
  Ref<Entity> target;
  // Chooses between destroying inside the running tick and waiting for the end of the frame.
  bool now = true;
  void OnFrameTick() override {
    if (!target) return;
    if (now) GetEngine().DestroyNow(*target);
    else GetEngine().Destroy(*target);
  }
};

TEST_F(LifecycleTest, ABehaviourMayDestroyItselfOrOthersWhileTicking) {
  // Tick order is enabling order: self, killer, victim, bystander.
  Entity& self = world.Create("self");
  Ref<Destroyer> suicide(self.AddComponent<Destroyer>());
  // The component destroys its own entity from within its own tick, so the engine has to cope with
  // losing the object whose method is still running.
  suicide->target = Ref<Entity>(self);
  Entity& killerEntity = world.Create("killer");
  auto& killer = killerEntity.AddComponent<Destroyer>();
  Entity& victim = world.Create("victim");
  victim.AddComponent<Probe>(journal, "victim");
  Entity& bystander = world.Create("bystander");
  bystander.AddComponent<Probe>(journal, "bystander");
  killer.target = Ref<Entity>(victim);
  Take();

  world.Frame();
  const Lines lines = Take();
  // The killer ticks before the victim, so the victim is gone before its turn comes and must not
  // be ticked.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "victim.Tick"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "victim.Destroy"), 1);
  // The bystander comes after the victim in tick order; removing an entry during the loop must not
  // make the loop skip it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "bystander.Tick"), 1);
  EXPECT_FALSE(suicide);
  world.Frame();
  // Four entities were created, and the killer and the bystander remain.
  EXPECT_EQ(world.ActiveScene().EntityCount(), 2u);
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheEntity) {
  Entity& e = world.Create("e");
  auto& probe = e.AddComponent<Probe>(journal, "p");
  Ref<Probe> ref(probe);
  world.Frame();
  Take();
  world.engine.Destroy(probe);
  world.Frame();
  EXPECT_FALSE(ref);
  // The component is gone but its entity can still be used. As with entities, Destroy let the
  // component finish the frame first.
  EXPECT_EQ(e.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(Take(), (Lines{"p.Physics", "p.Tick", "p.Late", "p.Disable", "p.Destroy"}));
}

TEST_F(LifecycleTest, HeldEntitiesStayOutOfCallbacksAndQueriesUntilReleased) {
  // The last argument makes the root held, and the child takes that state from its parent without
  // asking for it.
  Entity& root = world.ActiveScene().CreateEntity("root", nullptr, true);
  Entity& child = world.ActiveScene().CreateEntity("child", &root.GetTransform());
  root.AddComponent<Probe>(journal, "root");
  child.AddComponent<Probe>(journal, "child");
  EXPECT_TRUE(child.IsHeld());
  EXPECT_EQ(world.engine.Find<Probe>(), nullptr);
  EXPECT_TRUE(Take().empty());
  // Releasing the root releases the child too, and the put-off callbacks run at once, parent
  // before child.
  world.engine.Release(root);
  EXPECT_EQ(Take(), (Lines{"root.Create", "root.Enable", "child.Create", "child.Enable"}));
  EXPECT_NE(world.engine.Find<Probe>(), nullptr);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  Entity& off = world.Create("off");
  off.SetActive(false);
  Entity& e = world.Create("e");
  e.AddComponent<Probe>(journal, "e");
  Take();
  // Moving under an inactive parent disables the probe straight away, without waiting for a frame.
  e.GetTransform().SetParent(&off.GetTransform());
  EXPECT_FALSE(e.IsActiveInHierarchy());
  EXPECT_EQ(Take(), (Lines{"e.Disable"}));
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsPersistentEntities) {
  world.engine.Scenes().Register("Next", [](Scene& s) { s.CreateEntity("fresh"); });
  Entity& old = world.Create("old");
  old.AddComponent<Probe>(journal, "old");
  Entity& kept = world.Create("kept");
  kept.AddComponent<Probe>(journal, "kept");
  world.engine.DontDestroyOnLoad(kept);
  Ref<Entity> oldRef(old), keptRef(kept);

  world.engine.Scenes().LoadScene("Next");
  // LoadScene only files a request, so the old scene is still whole until the frame ends.
  EXPECT_TRUE(oldRef);
  world.Frame();
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(world.ActiveScene().GetName(), "Next");
  EXPECT_NE(world.ActiveScene().FindRoot("fresh"), nullptr);
  // The probe on "old" went with its scene, so the one found here must be the one on "kept".
  EXPECT_NE(world.engine.Find<Probe>(), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndTheCurrentOneStays) {
  Entity& e = world.Create("e");
  Ref<Entity> ref(e);
  world.engine.Scenes().LoadScene("Nowhere");
  world.Frame();
  EXPECT_TRUE(ref);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded: no such scene"));
}

TEST_F(LifecycleTest, ALoadThatCannotStartLeavesTheCurrentSceneAsItWas) {
  // Scenes from content: only "Here" and "There" exist.
  world.engine.Scenes().SetSource(
      [](Scene& scene, const std::string& name) {
        // The first function builds a scene and reports whether it could. The second answers
        // whether a name exists without building anything, so a bad name can be turned down before
        // the current scene is touched.
        if (name != "Here" && name != "There") return false;
        scene.CreateEntity(name + " floor");
        return true;
      },
      [](const std::string& name) { return name == "Here" || name == "There"; });
  struct Case {
    const char* name;
    bool now;  // LoadNow between frames, else a request during the frame
  } cases[] = {{"Level_9", false}, {"Level_9", true}, {"", false}, {"", true}};
  for (const Case& c : cases) {
    // Each case starts from a newly built "Here", so a failed load in one case can't colour the
    // next.
    ASSERT_TRUE(world.engine.Scenes().LoadNow("Here"));
    Ref<Entity> floor(world.ActiveScene().FindRoot("Here floor"));
    ASSERT_TRUE(floor);
    floor->AddComponent<Probe>(journal, "floor");
    // Drops the log lines and callbacks of the setup, so the exact counts below belong to the
    // refused load and the one frame after it.
    world.log.Clear();
    Take();

    if (c.now) EXPECT_FALSE(world.engine.Scenes().LoadNow(c.name)) << c.name;
    else EXPECT_FALSE(world.engine.Scenes().LoadScene(c.name)) << c.name;
    // Gives a wrongly accepted request the chance to take effect, and gives the floor the single
    // tick counted below.
    world.Frame();
    EXPECT_EQ(world.ActiveScene().GetName(), "Here") << c.name << c.now;
    EXPECT_TRUE(floor) << c.name << c.now;
    EXPECT_EQ(world.LogCount(LogLevel::Error, std::string("Scene '") + c.name + "' couldn't be loaded: no such scene"),
              1)
        << c.name << c.now;
    // Nothing was torn down and brought back: the floor just went on ticking.
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "floor.Disable"), 0) << c.name << c.now;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "floor.Tick"), 1) << c.name << c.now;
  }
  // A refused request leaves one made before it in the same frame standing.
  EXPECT_TRUE(world.engine.Scenes().LoadScene("There"));
  // The refusal must not clear the pending request, so the frame still ends with "There" loaded.
  EXPECT_FALSE(world.engine.Scenes().LoadScene("Level_9"));
  world.Frame();
  EXPECT_EQ(world.ActiveScene().GetName(), "There");
  EXPECT_NE(world.ActiveScene().FindRoot("There floor"), nullptr);
}

/// Throws from one of its callbacks (every time it runs) and writes every callback to the journal as
/// "bad.<Callback>".
class Faulty : public Probe {
 public:
  // failIn is the short name that Note receives, such as "Tick", and not the method name
  // "OnFrameTick".
  Faulty(std::vector<std::string>& journal, std::string failIn) : Probe(journal, "bad"), _failIn(std::move(failIn)) {}

 protected:
  void Note(const char* what) override {
    // Writes the line before throwing, so the journal shows the call even when it fails. The
    // comparison below is by content, as one side is a std::string.
    Probe::Note(what);
    if (what == _failIn) throw Failure("no " + _failIn + " today");
  }

 private:
  std::string _failIn;
};

TEST_F(LifecycleTest, ACallbackThatThrowsIsLoggedAndEverythingElseGoesOn) {
  struct Case {
    const char* callback;
    const char* logged;
  } cases[] = {{"Create", "OnCreate"},       {"Enable", "OnEnable"},  {"Start", "OnStart"},
               {"Physics", "OnPhysicsTick"}, {"Tick", "OnFrameTick"}, {"Late", "OnLateFrameTick"},
               {"Disable", "OnDisable"},     {"Destroy", "OnDestroy"}};
  // What the faulty component and its neighbours hear: all of it, as if nothing had been thrown.
  const Lines everything = {"Create",  "Enable", "Start", "Tick",    "Late",
                            "Physics", "Tick",   "Late",  "Disable", "Destroy"};
  for (const Case& c : cases) {
    // Declared outside the inner block, so it outlives the world whose probes write to it and can
    // still be read after teardown.
    std::vector<std::string> lines;
    {
      TestWorld w;
      Entity& e = w.Create("Bad");
      // One healthy probe on each side of the faulty one shows that a failure stops neither the
      // callbacks before it nor those after it.
      e.AddComponent<Probe>(lines, "before");
      e.AddComponent<Faulty>(lines, c.callback);
      e.AddComponent<Probe>(lines, "after");
      // The first frame has no physics step and the second has one, which gives the Start, Tick,
      // Late, Physics, Tick, Late of the expected list.
      EXPECT_NO_THROW(w.Frames(2)) << c.callback;
      EXPECT_NO_THROW(e.SetActive(false)) << c.callback;
      // The entity is already inactive, so OnDestroy comes without a second OnDisable.
      EXPECT_NO_THROW(w.engine.DestroyNow(e)) << c.callback;
      EXPECT_NO_THROW(w.Frame()) << c.callback;

      const std::string line = "pelorin.testing.(anonymous namespace).Faulty on 'Bad' failed in " +
                               std::string(c.logged) + ": no " + c.callback + " today";
      // Counts how often the chosen callback ran: two times for Tick and Late, which run in both
      // frames, and once for the others. Each run throws, so each must give one log line.
      const auto thrown = std::count(lines.begin(), lines.end(), std::string("bad.") + c.callback);
      EXPECT_GE(thrown, 1) << c.callback;
      EXPECT_EQ(w.LogCount(LogLevel::Error, line), thrown) << c.callback;
      // The whole log is as long as the number of throws, so a failure brings no further messages
      // with it.
      EXPECT_EQ(w.log.Lines().size(), static_cast<std::size_t>(thrown)) << c.callback;
    }
    for (const char* who : {"bad", "before", "after"}) {
      // Sorts out one component's callbacks and drops its prefix, so "bad.Tick" becomes "Tick".
      // Calling rfind with position 0 tests whether the line starts with the name.
      Lines heard;
      for (const std::string& l : lines)
        if (l.rfind(std::string(who) + ".", 0) == 0) heard.push_back(l.substr(l.find('.') + 1));
      EXPECT_EQ(heard, everything) << who << " with " << c.callback << " failing";
    }
  }
}

}  // namespace
}  // namespace pelorin::testing
