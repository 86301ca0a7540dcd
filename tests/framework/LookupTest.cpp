/*
 * Runs component lookups, lazily created singletons, lookup caches, delayed activity switches and
 * scene-file loading against small worlds held in memory. The LookupTest cases share a tree of
 * four entities with one inactive branch, while the other tests build their own world. Several
 * helpers are static and take no world, so a TestWorld has to be alive before they are called, and
 * with two alive the newer one answers. Results are compared by address, so a lookup that returns
 * an equal-looking component from the wrong entity still fails.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameStateMachine.h"
#include "engine/assets/ContentValues.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Failure.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/AddPlayerColliderMarkToChildrent.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentExtensions.h"
#include "framework/GameplaySugar.h"
#include "framework/LazySugar.h"
#include "framework/PlayerColliderMark.h"
#include "framework/SceneContext.h"
#include "framework/SmartScript.h"
#include "framework/SmartScriptAlloc.h"
#include "framework/Tag1.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// Test-only classes for lookups.
class Probe : public SmartScript {};
// Deriving from Probe makes a lookup for Probe match this class too, while a lookup for
// SpecialProbe passes over plain Probes.
class SpecialProbe : public Probe {};
// Added to no entity in these tests, so a lookup for it takes the not-found path.
class Absent : public SmartScript {};
class Cached : public SmartScriptAlloc {};
class Loader : public Behaviour {};

namespace {

using pelorin::engine::Entity;
using pelorin::engine::LogLevel;
using pelorin::engine::Ref;
using pelorin::testing::TestWorld;

/// root(Probe) -> a(SpecialProbe) -> b(Probe), root -> off(inactive, Probe)
class LookupTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, and each line below uses earlier ones: the entities
  // need the world, children need their parent, and the probes need their entity. Reordering them
  // would read references that are not bound yet.
  TestWorld world;
  Entity& root = world.Create("root");
  Entity& a = world.Create("a", root);
  Entity& b = world.Create("b", a);
  Entity& off = world.Create("off", root);
  Probe& rootProbe = root.AddComponent<Probe>();
  SpecialProbe& aProbe = a.AddComponent<SpecialProbe>();
  Probe& bProbe = b.AddComponent<Probe>();
  Probe& offProbe = off.AddComponent<Probe>();

  // Runs after the member initialisers, so offProbe is already attached when its entity goes
  // inactive.
  void SetUp() override { off.SetActive(false); }
};

TEST_F(LookupTest, RelativeKindsWalkTheirWayOverActiveEntities) {
  EXPECT_EQ(bProbe.Get<Probe>(), &bProbe);
  // The upward walk starts at the caller's own entity, so aProbe finds itself before any parent is
  // looked at.
  EXPECT_EQ(aProbe.ParentGet<SpecialProbe>(), &aProbe);
  EXPECT_EQ(bProbe.ParentGet<SpecialProbe>(), &aProbe);
  // Upward results come nearest first: b, then a, then root. The order is part of the expectation,
  // as vectors compare element by element.
  EXPECT_EQ(bProbe.ParentGets<Probe>(), (std::vector<Probe*>{&bProbe, &aProbe, &rootProbe}));
  EXPECT_EQ(rootProbe.ChildrenGet<SpecialProbe>(), &aProbe);
  // Downward results begin with the caller and list a parent before its child. offProbe is left
  // out because its entity is inactive.
  EXPECT_EQ(rootProbe.ChildrenGets<Probe>(), (std::vector<Probe*>{&rootProbe, &aProbe, &bProbe}));
  EXPECT_EQ(rootProbe.Finds<Probe>(), (std::vector<Probe*>{&rootProbe, &aProbe, &bProbe}));
  // The start entity is held to the activity rule as well: off carries a Probe, yet a downward
  // search from it finds nothing.
  EXPECT_EQ(GameplaySugar::ChildrenGet<Probe>(off), nullptr);
  EXPECT_EQ(GameplaySugar::Get<Probe>(off), &offProbe);  // same-entity lookups ignore activity
}

TEST_F(LookupTest, MissingSingleIsNoneByDefaultAndFailsWhenStrict) {
  EXPECT_EQ(rootProbe.Get<Absent>(), nullptr);
  // The tolerant default is silent as well as null, so callers may probe for optional components
  // without filling the log.
  EXPECT_TRUE(world.log.Lines().empty());
  try {
    // Passing false makes the lookup strict: a missing component throws instead of returning null.
    rootProbe.Get<Absent>(false);
    FAIL() << "expected a failure";
  } catch (const Failure& f) {
    // The message gives the class with its namespaces joined by dots, then the name of the entity
    // the search started from.
    EXPECT_STREQ(f.what(), "Single NOT found pelorin.testing.Absent for root!");
  }
  EXPECT_THROW(GameplaySugar::Find<Absent>(b, false), Failure);
  // Strictness affects single lookups only; for the plural forms an empty list is a valid answer
  // and nothing is thrown.
  EXPECT_TRUE(rootProbe.Gets<Absent>(false).empty());
  EXPECT_TRUE(GameplaySugar::Finds<Absent>(a, false).empty());
}

TEST_F(LookupTest, IsAndConditionalCalls) {
  EXPECT_TRUE(GameplaySugar::Is<SpecialProbe>(&a));
  EXPECT_FALSE(GameplaySugar::Is<SpecialProbe>(&b));
  EXPECT_FALSE(GameplaySugar::Is<Probe>(static_cast<Entity*>(nullptr)));
  int calls = 0;
  // Each callback adds 1 only if it receives the expected pointer, and the one for Absent would
  // add 100. A total of 2 therefore proves both matches ran once with the right component and the
  // miss did not run.
  GameplaySugar::IfCanGet<Probe>(bProbe, [&](Probe* p) { calls += p == &bProbe; });
  GameplaySugar::IfCanChildrenGet<SpecialProbe>(rootProbe, [&](SpecialProbe* p) { calls += p == &aProbe; });
  GameplaySugar::IfCanFind<Absent>(rootProbe, [&](Absent*) { calls += 100; });
  // An empty callback must be accepted even though the lookup succeeds and there is something to
  // pass to it.
  GameplaySugar::IfCanGet<Probe>(bProbe, {});
  EXPECT_EQ(calls, 2);
  std::vector<Probe*> seen;
  GameplaySugar::ChildrenGets<Probe>(rootProbe, [&](Probe* p) { seen.push_back(p); });
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LookupTest, NotNullLogsTheClassAndTheEntity) {
  Ref<Probe> missing;
  // The failed check only logs and hands back null, so the caller still has to deal with the null.
  // The entity serves to complete the message; without one, as below, the text ends after "not
  // found".
  EXPECT_EQ(GameplaySugar::NotNull(missing, &root), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "pelorin.testing.Probe not found for root!"));
  EXPECT_EQ(GameplaySugar::Important(missing), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "pelorin.testing.Probe not found!"));
  EXPECT_EQ(GameplaySugar::NotNull(Ref<Probe>(bProbe)), &bProbe);
}

TEST(LazySugarTest, CreatesAMissingSingletonOnceAndLogsDuplicates) {
  TestWorld world;
  // No Loader exists yet, so this call creates an entity with one; the second call below must
  // return that same object instead of making another.
  Loader* created = LazySugar::FindLazy<Loader>();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetEntity().GetName(), "Loader [created at runtime]");
  EXPECT_EQ(LazySugar::FindLazy<Loader>(), created);
  EXPECT_TRUE(world.log.Lines().empty());

  // With two Loaders alive the earlier one is still returned, and the duplicate is reported as a
  // single error rather than a failure.
  world.Create("second").AddComponent<Loader>();
  EXPECT_EQ(LazySugar::FindLazy<Loader>(), created);
  EXPECT_EQ(world.LogCount(LogLevel::Error, LazySugar::kDuplicatesMessage), 1);
}

TEST(LazySugarTest, FacadeFollowsSceneLoads) {
  TestWorld world;
  world.engine.Scenes().Register("Next", [](Scene&) {});
  auto* first = CommonLazyFacade::_stateMachine();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CommonLazyFacade::_stateMachine(), first);
  // A Ref turns false once its target is destroyed, whereas the raw pointer would dangle, so the
  // check after the load goes through the Ref.
  Ref<GameStateMachine> firstRef(first);
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  EXPECT_FALSE(firstRef);
  auto* second = CommonLazyFacade::_stateMachine();
  ASSERT_NE(second, nullptr);
  // The replacement must live in the newly active scene, which shows that the facade did not hold
  // on to the object it found before the load.
  EXPECT_EQ(&second->GetScene(), &world.ActiveScene());
}

TEST(LazySugarTest, EachEngineKeepsItsOwnSingletons) {
  // Two engines alive at once (as in a test that opens a second world): the newer one is current, and the
  // facades must find its objects, not the ones they kept from the first.
  auto first = std::make_unique<TestWorld>();
  Probe& firstProbe = first->Create("First").AddComponent<Probe>();
  auto* firstMachine = CommonLazyFacade::_stateMachine();
  ASSERT_EQ(CommonGameplayFacade::_player<Probe>(), &firstProbe);

  // From here on the facades answer for this world, although the first one stays alive until the
  // end of the test.
  TestWorld second;
  Probe& secondProbe = second.Create("Second").AddComponent<Probe>();
  EXPECT_EQ(CommonGameplayFacade::_player<Probe>(), &secondProbe);
  auto* secondMachine = CommonLazyFacade::_stateMachine();
  ASSERT_NE(secondMachine, nullptr);
  // The first world still owns its machine, so its address cannot have been reused and differing
  // pointers really mean different objects.
  EXPECT_NE(secondMachine, firstMachine);
  EXPECT_EQ(&secondMachine->GetEngine(), &second.engine);
}

TEST(GameplaySugarTest, ToLayerTakesTheHighestBit) {
  // The highest set bit decides: bits 3 and 8 together give 8. An empty mask gives -1, and so does
  // a mask with bit 31 set, which is negative as a signed number, so 30 is the highest layer a
  // mask can yield.
  struct Case {
    std::int32_t mask;
    int layer;
  } cases[] = {{1 << 8, 8},   {(1 << 3) | (1 << 8), 8},
               {0, -1},       {1, 0},
               {1 << 30, 30}, {static_cast<std::int32_t>(0x80000000u), -1},
               {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(GameplaySugar::ToLayer(c.mask), c.layer) << c.mask;
}

TEST(GameplaySugarTest, DelayedSwitchCountsRealTimeAndToleratesADeadTarget) {
  TestWorld world;
  Entity& e = world.Create("e");
  e.SetActive(false);
  // At this scale 0.55 real seconds are only 0.11 scaled ones. The switch due after 0.5 therefore
  // fires between the two checks only if the delay counts real time.
  world.engine.GetTime().SetTimeScale(0.2f);
  GameplaySugar::On(&e, 0.5f);
  world.RunFor(0.45);
  EXPECT_FALSE(e.IsActiveSelf());
  world.RunFor(0.1);
  EXPECT_TRUE(e.IsActiveSelf());

  Entity& doomed = world.Create("doomed");
  GameplaySugar::Off(&doomed, 0.1f);
  // The target dies before its 0.1 seconds are up; the pending switch must then do nothing and log
  // nothing.
  world.engine.DestroyNow(doomed);
  world.RunFor(0.2);
  EXPECT_TRUE(world.log.Lines().empty());
}

TEST(GameplaySugarTest, ActivityHelpers) {
  TestWorld world;
  Entity& parent = world.Create("parent");
  parent.GetTransform().SetPosition({0, 5, 0});
  Entity& child = world.Create("child", parent);
  child.GetTransform().SetLocalPosition({1, 0, 0});
  child.SetActive(false);

  GameplaySugar::SwitchActivity(&child);
  EXPECT_TRUE(child.IsActiveSelf());
  // Switches the entity off at once and back on after the delay, so it is still inactive until
  // time advances past 0.3.
  GameplaySugar::Reactivate(&child, 0.3f);
  EXPECT_FALSE(child.IsActiveSelf());
  world.RunFor(0.35);
  EXPECT_TRUE(child.IsActiveSelf());

  child.SetActive(false);
  // Detaching keeps the world position: the parent's (0, 5, 0) plus the local (1, 0, 0) gives (1,
  // 5, 0). The entity is also switched on.
  GameplaySugar::DeattachOn(child);
  EXPECT_EQ(child.GetTransform().GetParent(), nullptr);
  EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(1, 5, 0));
  EXPECT_TRUE(child.IsActiveSelf());

  EXPECT_FALSE(GameplaySugar::IsObjectValid(nullptr));
  // With false as the second argument a null target throws, while Off with just a null returns
  // quietly.
  EXPECT_THROW(GameplaySugar::On(static_cast<Entity*>(nullptr), false), ArgumentMissing);
  GameplaySugar::Off(static_cast<Entity*>(nullptr));  // tolerated

  // The first child was detached above, so the parent needs a new one to show that the layer
  // reaches its descendants as well as itself.
  Entity& grandchild = world.Create("grandchild", parent);
  GameplaySugar::SetLayerRecursively(&parent, 9);
  EXPECT_EQ(grandchild.GetLayer(), 9);
  EXPECT_EQ(parent.GetLayer(), 9);
}

TEST(SmartScriptAllocTest, CachesPerKindUntilNoAllocAndIsStrictByDefault) {
  TestWorld world;
  Entity& e = world.Create("e");
  Cached& cached = e.AddComponent<Cached>();
  // The default here is the reverse of SmartScript's: a miss throws unless true is passed.
  EXPECT_THROW(cached.Get<Probe>(), Failure);
  EXPECT_EQ(cached.Get<Probe>(true), nullptr);  // the none is stored...
  Probe& probe = e.AddComponent<Probe>();
  EXPECT_EQ(cached.Get<Probe>(true), nullptr);  // ...and returned without a query
  EXPECT_EQ(cached.NoAlloc().Get<Probe>(), &probe);
  EXPECT_EQ(cached.Get<Probe>(true), nullptr);  // NoAlloc neither read nor filled the cache
  // Lists are cached apart from single results, so the stored none does not hide the probe here.
  // This call in turn stores a list of one, which stays at one after a second probe is added.
  EXPECT_EQ(cached.Gets<Probe>().size(), 1u);
  e.AddComponent<Probe>();
  EXPECT_EQ(cached.Gets<Probe>().size(), 1u);
  EXPECT_EQ(cached.NoAlloc().Gets<Probe>().size(), 2u);
  try {
    // The strict message of this class is a fixed text, without the class or entity name that
    // SmartScript gives.
    cached.Find<Absent>();
    FAIL();
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "Component was not found!");
  }
}

TEST(ComponentExtensionsTest, CachedLookupForgetsDestroyedComponents) {
  TestWorld world;
  Entity& e = world.Create("e");
  // Unlike in SmartScriptAlloc, a miss is not remembered: the probe added next is found by the
  // following call.
  EXPECT_EQ(ComponentExtensions::GetComponentCached<Probe>(e), nullptr);
  Probe& first = e.AddComponent<Probe>();
  Probe* out = nullptr;
  EXPECT_TRUE(ComponentExtensions::TryGetComponentCached<Probe>(e, out));
  EXPECT_EQ(out, &first);
  // Destroying the cached component must make the next lookup search again, or it would hand out a
  // dead pointer instead of the second probe.
  world.engine.DestroyNow(first);
  Probe& second = e.AddComponent<Probe>();
  EXPECT_EQ(ComponentExtensions::GetComponentCached<Probe>(e), &second);
}

TEST(GameplaySugarTest, ContactLookupsUseTheRigidbodysEntity) {
  TestWorld world;
  Entity& body = world.Create("body");
  body.AddComponent<Rigidbody>();
  Probe& probe = body.AddComponent<Probe>();
  // The collider sits on a child, while the rigidbody and the probe sit on the parent, so a lookup
  // on the collider's own entity would find no Probe.
  Entity& part = world.Create("part", body);
  auto& collider = part.AddComponent<BoxCollider>();
  Contact contact;
  contact.collider = Ref<Collider>(collider);
  contact.entity = Ref<Entity>(body);
  EXPECT_EQ(GameplaySugar::Get<Probe>(contact), &probe);
  EXPECT_TRUE(GameplaySugar::Is<Probe>(contact));
  EXPECT_FALSE(GameplaySugar::Is<Absent>(contact));
  // The collider is still set, yet the result becomes null: the lookup goes by the contact's
  // entity and does not fall back to the collider.
  contact.entity.Reset();
  EXPECT_EQ(GameplaySugar::Get<Probe>(contact), nullptr);
}

TEST(AddPlayerColliderMarkTest, MarksEveryActiveColliderOnce) {
  TestWorld world;
  Entity& root = world.Create("root");
  root.AddComponent<BoxCollider>();
  Entity& marked = world.Create("marked", root);
  marked.AddComponent<BoxCollider>();
  marked.AddComponent<PlayerColliderMark>();
  Entity& off = world.Create("off", root);
  off.AddComponent<BoxCollider>();
  off.SetActive(false);
  // Covers three cases at once: root's own collider gains a mark, an entity that already has one
  // gets no second, and the inactive entity is skipped.
  root.AddComponent<AddPlayerColliderMarkToChildrent>().Install();
  EXPECT_EQ(root.GetComponents<PlayerColliderMark>().size(), 1u);
  EXPECT_EQ(marked.GetComponents<PlayerColliderMark>().size(), 1u);
  EXPECT_EQ(off.GetComponent<PlayerColliderMark>(), nullptr);
}

// Scene files name the framework's components by their full names; the scene context's finish is a
// component of another entity.
TEST(FrameworkContentTest, SceneFilesNameEveryFrameworkComponent) {
  // The order matters, since the loaded roots are matched to these names by index.
  const char* const names[] = {"Qorra.Tag1",
                               "Qorra.Tag2",
                               "Qorra.Tag3",
                               "Qorra.Tag4",
                               "Qorra.MainCameraMark",
                               "Qorra.MainCanvasMark",
                               "Qorra.MoneyBarMark",
                               "Qorra.PlayerCameraMark",
                               "OculaneMark",
                               "Qorra.PlayerColliderMark",
                               "Qorra.AddPlayerColliderMarkToChildrent",
                               "Qorra.RoutineResolver",
                               "Qorra.Utilities.FPSBooster",
                               "Qorra.Utilities.QSwipes",
                               "Qorra.QRay",
                               "Qorra.SceneContext"};
  std::string entities;
  for (const char* name : names)
    entities += std::string(entities.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "components": [{"type": ")" +
                name + R"("}]})";
  pelorin::testing::ScratchResources files;
  // Finish and Context follow the named entities. Context refers to Finish by its id of 1, not by
  // its place in the list.
  files.Write("scenes/Framework.json", R"({"entities": [)" + entities + R"(,
    {"id": 1, "name": "Finish", "components": [{"type": "Qorra.Tag1"}]},
    {"name": "Context", "components": [{"type": "Qorra.SceneContext", "fields": {"finish": {"entity": 1, "component": "Qorra.Tag1"}}}]}]})");
  TestWorld world;
  const auto roots = SceneFile::LoadFile(world.ActiveScene(), SceneFile::PathOf("Framework"));
  // Sixteen names plus Finish and Context make 18 roots.
  ASSERT_EQ(roots.size(), std::size(names) + 2);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // Each entity has one component the file does not list, at index 0, so the named one is at
    // index 1.
    ASSERT_EQ(roots[i]->Components().size(), 2u) << names[i];
    EXPECT_EQ(ComponentClassName(*roots[i]->Components()[1]), names[i]);
  }
  auto* context = roots.back()->GetComponent<SceneContext>();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->finish.Get(), roots[roots.size() - 2]->GetComponent<Tag1>());
}

}  // namespace
}  // namespace pelorin::testing
