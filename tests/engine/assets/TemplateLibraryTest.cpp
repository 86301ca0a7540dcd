/*
 * Follows templates from JSON file to live entity: cloned by name, placed inside a scene file,
 * rejected when broken, and saved back to disk. The fixture writes one enemy template into a
 * scratch content folder before a test starts, and the tests instantiate it into a fresh world and
 * inspect what comes out. Many checks turn on where a reference ends up: inside its own clone, or
 * on an entity outside it. The shared journal records component callbacks in order, so tests clear
 * it just before the step they measure.
 */
#include "engine/assets/TemplateLibrary.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/assets/ContentFailure.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// The path must name an existing child, since the lookup result is dereferenced without a check.
Entity& Child(Entity& parent, const std::string& path) { return parent.GetTransform().FindChild(path)->GetEntity(); }

// An enemy whose root and arm point at each other, and whose event calls its own arm.
constexpr const char* kEnemy = R"({"entity": {"id": 1, "name": "Enemy", "layer": 3, "components": [
    {"type": "Tests.Probe", "fields": {"value": 1, "other": 2, "peer": "Enemy/Arm"}},
    {"type": "Tests.Everything", "fields": {"onHit": [{"target": 2, "method": "Bump"}], "label": "enemy"}}],
  "children": [{"id": 2, "name": "Arm", "active": false, "pose": {"position": [0, 1, 0]},
                "components": [{"type": "Tests.Probe", "fields": {"value": 2, "other": 1}}]}]}})";

class TemplateLibraryTest : public ::testing::Test {
 protected:
  // Runs ahead of the test body, so the enemy template is already on disk at the first
  // Instantiate.
  void SetUp() override { files.Write("templates/Enemy.json", kEnemy); }
  // Declared before the world, so it is built first and destroyed last; the content folder
  // outlasts the entities loaded from it.
  ContentScratch files;
  pelorin::testing::TestWorld world;
};

// Two clones are compared because a reference left on the prototype, or on the other clone, would
// then fail for at least one of them.
TEST_F(TemplateLibraryTest, ClonesPointInsideThemselves) {
  Entity& a = Instantiate("Enemy");
  Entity& b = Instantiate("Enemy", Vector3(5, 0, 0), IdentityRotation());
  for (Entity* clone : {&a, &b}) {
    Entity& arm = Child(*clone, "Arm");
    EXPECT_EQ(clone->GetLayer(), 3);
    EXPECT_FALSE(arm.IsActiveSelf());
    EXPECT_EQ(arm.GetTransform().GetLocalPosition(), Vector3(0, 1, 0));
    // The file writes `other` as the id 2 and `peer` as the path "Enemy/Arm"; both notations have
    // to resolve to this clone's arm.
    EXPECT_EQ(clone->GetComponent<Probe>()->other.Get(), &arm);
    EXPECT_EQ(clone->GetComponent<Probe>()->peer.Get(), arm.GetComponent<Probe>());
    EXPECT_EQ(arm.GetComponent<Probe>()->other.Get(), clone);
    EXPECT_EQ(clone->GetComponent<Everything>()->label, "enemy");
  }
  // The position passed to Instantiate moves the root only; the loop above has already found the
  // arm's local position still at (0, 1, 0).
  EXPECT_EQ(b.GetTransform().GetPosition(), Vector3(5, 0, 0));
  // The event of each clone calls its own arm.
  Journal().clear();
  a.GetComponent<Everything>()->onHit.Raise();
  EXPECT_EQ(Journal(), std::vector<std::string>{"Bump Arm"});
  // Both arms are named Arm, so the journal entry can't tell the clones apart. Comparing the
  // target's address does.
  EXPECT_EQ(a.GetComponent<Everything>()->onHit.PersistentCalls()[0].target.Get(),
            Child(a, "Arm").GetComponent<Probe>());
  // The prototype stays out of sight: only the two clones' active roots are found.
  EXPECT_EQ(world.engine.Finds<Probe>().size(), 2u);
  EXPECT_EQ(world.ActiveScene().Roots().size(), 2u);
}

TEST_F(TemplateLibraryTest, ATemplateCloneIsValidatedThenCreated) {
  Journal().clear();
  Entity& parent = world.Create("Holder");
  // Passing a parent transform hangs the clone below it. Comparing the whole journal afterwards
  // also proves that validation of the entire clone ends before its first creation callback.
  Entity& clone = Instantiate("Enemy", &parent.GetTransform());
  EXPECT_EQ(clone.GetTransform().GetParent(), &parent.GetTransform());
  // Both probes validate; the inactive arm isn't created yet.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnValidate Enemy", "OnValidate Arm", "OnCreate Enemy"}));
  // The value 1 comes from the file, so fields must be filled in before OnCreate runs.
  EXPECT_EQ(clone.GetComponent<Probe>()->valueAtCreate, 1);
}

// The original holds one reference out of its hierarchy and one into it. Copying must keep the
// first as it is and redirect the second to the copy's own child.
TEST_F(TemplateLibraryTest, ALiveCloneKeepsReferencesThatLeaveIt) {
  Entity& outside = world.Create("Outside");
  Entity& original = world.Create("Original");
  Entity& inner = world.Create("Inner", original);
  auto& probe = original.AddComponent<Probe>();
  probe.other = Ref<Entity>(&outside);
  probe.peer = Ref<Probe>(&inner.AddComponent<Probe>());
  probe.value = 9;
  // Drops what building the original has logged, leaving the copy's callbacks alone in the
  // journal.
  Journal().clear();
  Entity& copy = Instantiate(original);
  EXPECT_EQ(copy.GetComponent<Probe>()->other.Get(), &outside);
  EXPECT_EQ(copy.GetComponent<Probe>()->peer.Get(), Child(copy, "Inner").GetComponent<Probe>());
  EXPECT_EQ(copy.GetComponent<Probe>()->value, 9);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"OnCreate Original", "OnCreate Inner"}));  // no validation for live clones
}

TEST_F(TemplateLibraryTest, InstancesInASceneTakeTheirOverrides) {
  // Ids in an override belong to the scene, so 10 means Target, while the template's own ids stay
  // within each instance. An empty override path addresses the instance's root, and Watcher's
  // paths start at a scene root.
  files.Write("scenes/Level.json", R"({"entities": [
    {"id": 10, "name": "Target"},
    {"template": "Enemy", "name": "Left", "pose": {"position": [-1, 0, 0]},
     "overrides": [{"path": "Arm", "active": true, "components": [{"type": "Tests.Probe", "fields": {"value": 7, "other": 10}}]},
                   {"path": "", "components": [{"type": "Tests.Probe", "fields": {"value": 5}}]}]},
    {"template": "Enemy", "name": "Right", "id": 20},
    {"name": "Watcher", "components": [{"type": "Tests.Probe", "fields": {"other": "Right/Arm", "peer": "Left/Arm"}}]}
  ]})");
  // Fatal on failure, because the lines below dereference the roots this load creates.
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Level"));
  Scene& scene = world.ActiveScene();
  Entity& left = *scene.FindRoot("Left");
  Entity& right = *scene.FindRoot("Right");
  EXPECT_EQ(left.GetTransform().GetLocalPosition(), Vector3(-1, 0, 0));
  // The template gives the root 1 and the arm 2; Left's overrides turn them into 5 and 7.
  EXPECT_EQ(left.GetComponent<Probe>()->value, 5);
  EXPECT_EQ(Child(left, "Arm").GetComponent<Probe>()->value, 7);
  EXPECT_TRUE(Child(left, "Arm").IsActiveSelf());
  EXPECT_EQ(Child(left, "Arm").GetComponent<Probe>()->other.Get(), scene.FindRoot("Target"));
  // The other instance is untouched by the first one's overrides and points inside itself.
  EXPECT_EQ(right.GetComponent<Probe>()->value, 1);
  EXPECT_EQ(Child(right, "Arm").GetComponent<Probe>()->value, 2);
  EXPECT_FALSE(Child(right, "Arm").IsActiveSelf());
  EXPECT_EQ(right.GetComponent<Probe>()->other.Get(), &Child(right, "Arm"));
  const Probe* watcher = scene.FindRoot("Watcher")->GetComponent<Probe>();
  // The same kind of path yields an entity for `other` and a Probe component for `peer`, following
  // the type of the field.
  EXPECT_EQ(watcher->other.Get(), &Child(right, "Arm"));
  EXPECT_EQ(watcher->peer.Get(), Child(left, "Arm").GetComponent<Probe>());
}

TEST_F(TemplateLibraryTest, MissingBrokenAndSelfContainingTemplates) {
  // A missing template must throw Failure but not ContentFailure. The handler for ContentFailure
  // comes first, so such a throw can't end up in the Failure branch.
  try {
    Instantiate("Ghost");
    FAIL();
  } catch (const ContentFailure&) {
    FAIL() << "a missing template is not a content problem";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Template 'Ghost' not found");
  }
  // Gives an empty array to a field that holds a number.
  files.Write("templates/Broken.json",
              R"({"entity": {"name": "B", "components": [{"type": "Tests.Probe", "fields": {"value": []}}]}})");
  EXPECT_THROW(Instantiate("Broken"), ContentFailure);
  // The template's only child is an instance of the template itself, so loading it needs a result
  // that isn't finished yet.
  files.Write("templates/Loop.json", R"({"entity": {"name": "L", "children": [{"template": "Loop"}]}})");
  try {
    Instantiate("Loop");
    FAIL();
  } catch (const ContentFailure& failure) {
    // Fatal, so the indexing below stays in range.
    ASSERT_EQ(failure.Problems().size(), 2u);
    EXPECT_EQ(failure.Problems()[0].message, "template 'Loop' can't be loaded");
    EXPECT_EQ(failure.Problems()[1].message, "template 'Loop' contains an instance of itself");
  }
  // None of the failed calls may leave a partly built entity behind.
  EXPECT_EQ(world.ActiveScene().EntityCount(), 0u);
}

TEST_F(TemplateLibraryTest, MalformedTemplatesFailNamingTheirFile) {
  std::vector<MalformedValue> cases = MalformedValues();
  // Each level of children adds an array and an object, so 30,000 levels of children count as
  // 60,000 levels of JSON.
  cases.push_back({"children nested 30,000 deep", NestedChildren(30000), "nested 60000 levels deep"});
  for (const MalformedValue& bad : cases) {
    files.Write("templates/Bad.json", FileWith(bad, "{\"entity\":\n", "}"));
    try {
      // Asks for the prototype directly, so the failure comes from loading and not from cloning.
      TemplateLibrary::Of(world.engine).Prototype("Bad");
      ADD_FAILURE() << "loaded a template " << bad.what;
    } catch (const ContentFailure& failure) {
      ASSERT_EQ(failure.Problems().size(), 1u) << bad.what;
      const ContentProblem& problem = failure.Problems().front();
      EXPECT_EQ(problem.file, (files.Root() / "templates" / "Bad.json").string()) << bad.what;
      EXPECT_EQ(problem.line, 2) << bad.what;
      EXPECT_NE(problem.message.find(bad.message), std::string::npos) << bad.what << ": " << problem.message;
    }
  }
  EXPECT_EQ(world.ActiveScene().EntityCount(), 0u);
}

TEST_F(TemplateLibraryTest, SavedTemplatesLoadBack) {
  Entity& original = Instantiate("Enemy");
  // The file name becomes the template name, which is how Instantiate("Copy") finds it.
  TemplateLibrary::Save(original, files.Root() / "templates" / "Copy.json");
  Entity& copy = Instantiate("Copy");
  // Saved references must be written relative to the template: had they kept pointing at the
  // original enemy, these two checks would find its entities instead of the copy's.
  EXPECT_EQ(copy.GetComponent<Probe>()->other.Get(), &Child(copy, "Arm"));
  EXPECT_EQ(Child(copy, "Arm").GetComponent<Probe>()->other.Get(), &copy);
  EXPECT_FALSE(Child(copy, "Arm").IsActiveSelf());
}

}  // namespace
