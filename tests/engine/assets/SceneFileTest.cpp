/*
 * Checks scene files on their way from JSON to live entities and back. The tests write files into
 * a scratch content folder, load them into the active scene of a test world, and compare the
 * entities, their components and the Journal the probes write to. A table of broken files runs
 * through one parameterised test, which looks at the place given for the first problem and at what
 * is left in the world. Later tests go through BuildFile and the engine's Scenes(), where a failed
 * load is logged and not thrown.
 */
#include "engine/assets/SceneFile.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/assets/BuildFile.h"
#include "engine/assets/ContentFailure.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// Finds a descendant by a path of names such as Mid/Leaf, relative to the parent, and gives null
// if there is none.
Entity* Child(Entity& parent, const std::string& path) {
  Transform* t = parent.GetTransform().FindChild(path);
  return t ? &t->GetEntity() : nullptr;
}

// GoogleTest makes a new fixture object for each test, so every test starts with a scratch folder
// of its own. The Tuning settings and the Crate template are written up front because a scene that
// refers to an asset without a file fails to load.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.Write("settings/Tuning.json", R"({"title": "tuned"})");
    files.Write("templates/Crate.json", R"({"entity": {"name": "Crate"}})");
  }
  ContentScratch files;
};

// Saves a scene from one world and loads it into a second. The first world ends with the inner
// block, before the second is made, so what is compared below can only have come from the file.
TEST_F(SceneFileTest, EveryFieldKindSurvivesAWriteAndARead) {
  {
    pelorin::testing::TestWorld world;
    Entity& root = world.Create("Root");
    root.SetLayer(4);
    root.SetTag("Player");
    root.GetTransform().SetLocalPosition({1, 2, 3});
    root.GetTransform().SetLocalEulerAngles({10, 20, 30});
    root.GetTransform().SetLocalScale({2, 2, 2});
    Entity& child = world.Create("Child", root);
    child.SetActive(false);
    // Two probes on one entity can't be told apart by entity and class alone. The file has to keep
    // which of them a reference means, as probe and secondProbe below point to one each.
    Probe& first = child.AddComponent<Probe>();
    Probe& second = child.AddComponent<Probe>();
    second.SetEnabled(false);
    first.value = 11;
    second.value = 22;
    auto& e = root.AddComponent<Everything>();
    e.flag = true;
    e.count = -42;
    // The largest unsigned 32-bit value doesn't fit a signed 32-bit integer, so a reader that went
    // through one would lose it.
    e.mask = 0xFFFFFFFFu;
    e.speed = 2.5f;
    // The inner quotes must be escaped when written and restored when read.
    e.label = "hello \"quoted\"";
    e.mood = Mood::Sleepy;
    e.numberedMood = static_cast<Mood>(9);  // no name: written as a number
    e.v2 = {1.5f, -2};
    e.v3 = {3, 4, 5};
    e.rotation = EulerToQuaternion({0, 90, 45});
    e.color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    e.floatRange = {0.5f, 1.5f};
    e.intRange = {-3, 7};
    e.target = Ref<Entity>(&child);
    e.probe = Ref<Probe>(&first);
    e.secondProbe = Ref<Probe>(&second);
    e.transform = Ref<Transform>(&child.GetTransform());
    e.settings.name = "Tuning";
    e.prefab.name = "Crate";
    e.numbers = {1, 2, 3};
    // The unset reference in the middle has to keep its place. If it were dropped, the child would
    // move from index 2 to index 1.
    e.targets = {Ref<Entity>(&root), Ref<Entity>(), Ref<Entity>(&child)};
    e.points = {Vector3(1, 0, 0), Vector3(0, 1, 0)};
    // Records inside records: two parts, the second with a part of its own whose speed is 0.125.
    // Reading it back takes recursion, not just one nested level.
    e.stats = {5, 1.25f, {{1, 0.5f, {}}, {2, 0.25f, {{3, 0.125f, {}}}}}};
    e.statsList = {{7, 7.5f, {}}};
    e.onHit.AddPersistentCall({Ref<Object>(&second), "Bump", {}});
    // The next three calls cover the argument forms: none stored, so the raised score is passed
    // on; a stored text; and a stored bool for a method of the entity itself, not of a component.
    e.onScore.AddPersistentCall({Ref<Object>(&first), "Add", {}});
    e.onScore.AddPersistentCall({Ref<Object>(&first), "Label", std::string("fixed")});
    e.onScore.AddPersistentCall({Ref<Object>(&child), "SetActive", true});
    // Load turns the name Trip into scenes/Trip.json under the content root, so the file has to be
    // saved at just that path.
    SceneFile::Save(world.ActiveScene(), files.Root() / "scenes" / "Trip.json");
  }
  pelorin::testing::TestWorld world;
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Trip"));
  Entity* root = world.ActiveScene().FindRoot("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetLayer(), 4);
  EXPECT_EQ(root->GetTag(), "Player");
  EXPECT_EQ(root->GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(root->GetTransform().GetLocalScale(), Vector3(2, 2, 2));
  const Vector3 euler = root->GetTransform().GetLocalEulerAngles();
  EXPECT_NEAR(euler.x, 10, 1e-3);
  EXPECT_NEAR(euler.y, 20, 1e-3);
  EXPECT_NEAR(euler.z, 30, 1e-3);
  Entity* child = Child(*root, "Child");
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->IsActiveSelf());
  // The order of components is part of what must survive: 11 belonged to the first probe and 22 to
  // the second. The reference checks further down rely on probes[0] and probes[1] being those two.
  const auto probes = child->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->value, 11);
  EXPECT_EQ(probes[1]->value, 22);
  EXPECT_FALSE(probes[1]->IsEnabled());

  const auto* e = root->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -42);
  EXPECT_EQ(e->mask, 0xFFFFFFFFu);
  EXPECT_EQ(e->speed, 2.5f);
  EXPECT_EQ(e->label, "hello \"quoted\"");
  EXPECT_EQ(e->mood, Mood::Sleepy);
  EXPECT_EQ(static_cast<int>(e->numberedMood), 9);
  EXPECT_EQ(e->v2, Vector2(1.5f, -2));
  EXPECT_EQ(e->v3, Vector3(3, 4, 5));
  const Quaternion expected = EulerToQuaternion({0, 90, 45});
  // A quaternion and its negative are the same rotation, so the components may differ in sign. For
  // unit quaternions the absolute dot product is 1 when the rotations agree.
  EXPECT_NEAR(std::abs(glm::dot(e->rotation, expected)), 1.0f, 1e-5);
  EXPECT_EQ(e->color, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(e->floatRange, (FloatRange{0.5f, 1.5f}));
  EXPECT_EQ(e->intRange, (IntRange{-3, 7}));
  EXPECT_EQ(e->target.Get(), child);
  EXPECT_EQ(e->probe.Get(), probes[0]);
  EXPECT_EQ(e->secondProbe.Get(), probes[1]);
  EXPECT_EQ(e->transform.Get(), &child->GetTransform());
  EXPECT_EQ(e->settings.name, "Tuning");
  EXPECT_EQ(e->prefab.name, "Crate");
  EXPECT_EQ(e->numbers, (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_EQ(e->targets.size(), 3u);
  EXPECT_EQ(e->targets[0].Get(), root);
  EXPECT_FALSE(e->targets[1].IsSet());
  EXPECT_EQ(e->targets[2].Get(), child);
  EXPECT_EQ(e->points[1], Vector3(0, 1, 0));
  EXPECT_EQ(e->stats.hp, 5);
  ASSERT_EQ(e->stats.parts.size(), 2u);
  ASSERT_EQ(e->stats.parts[1].parts.size(), 1u);
  EXPECT_EQ(e->stats.parts[1].parts[0].speed, 0.125f);
  ASSERT_EQ(e->statsList.size(), 1u);
  EXPECT_EQ(e->statsList[0].hp, 7);

  // The wired calls came back with their targets and arguments.
  Journal().clear();
  const_cast<Everything*>(e)->onHit.Raise();
  const_cast<Everything*>(e)->onScore.Raise(5);
  // Add gets the raised 5, while Label keeps its stored text. The last call activates Child, which
  // was saved inactive, and only then do its two probes get OnCreate, the disabled one included.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"Bump Child", "Add 5 Child", "Label fixed", "OnCreate Child", "OnCreate Child"}));
  EXPECT_TRUE(child->IsActiveSelf());
}

TEST_F(SceneFileTest, FieldsAndOnValidateComeBeforeOnCreate) {
  // The two entities name each other, so A's reference to B can't be resolved until both have been
  // made.
  files.Write("scenes/Order.json", R"({"entities": [
    {"name": "A", "components": [{"type": "Tests.Probe", "fields": {"value": 3, "other": "B"}}]},
    {"name": "B", "components": [{"type": "Tests.Probe", "fields": {"value": 4, "other": "A"}}]}
  ]})");
  pelorin::testing::TestWorld world;
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Order"));
  // Both OnValidate calls come ahead of either OnCreate. By the time A runs OnCreate, the fields
  // and references of B are filled in too, although B stands later in the file.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnValidate A", "OnValidate B", "OnCreate A", "OnCreate B"}));
  const auto probes = world.engine.Finds<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->valueAtCreate, 3);
  EXPECT_EQ(probes[0]->other.Get(), &probes[1]->GetEntity());
  EXPECT_EQ(probes[1]->other.Get(), &probes[0]->GetEntity());
}

TEST_F(SceneFileTest, ReferencesByIdPathAndClass) {
  // An entity can be given by id or by a path of names from a root, and a component also by an
  // object that adds its class. Leaf carries a Probe with value 1 and a LoudProbe with value 2, so
  // the values checked below tell which of the two a reference found.
  files.Write("scenes/Refs.json", R"({"entities": [
    {"id": 1, "name": "Top", "children": [
      {"id": 2, "name": "Mid", "children": [{"name": "Leaf", "components": [
        {"type": "Tests.Probe", "fields": {"value": 1}}, {"type": "Tests.LoudProbe", "fields": {"value": 2, "volume": 0.5}}]}]}]},
    {"name": "User", "components": [{"type": "Tests.Everything", "fields": {
      "target": "Top/Mid/Leaf", "probe": "Top/Mid/Leaf",
      "secondProbe": {"entity": "Top/Mid/Leaf", "component": "Tests.LoudProbe"},
      "transform": 2, "targets": [1, "Top/Mid", null]}}]}
  ]})");
  pelorin::testing::TestWorld world;
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Refs"));
  Entity* top = world.ActiveScene().FindRoot("Top");
  Entity* leaf = Child(*top, "Mid/Leaf");
  const auto* e = world.ActiveScene().FindRoot("User")->GetComponent<Everything>();
  EXPECT_EQ(e->target.Get(), leaf);
  EXPECT_EQ(e->probe->value, 1);  // the first Probe (or subclass) on the entity
  EXPECT_EQ(e->secondProbe->value, 2);
  // The field is a reference to a Probe, so the cast shows that the object behind it is the
  // subclass and that the subclass's own field was read.
  EXPECT_EQ(dynamic_cast<LoudProbe*>(e->secondProbe.Get())->volume, 0.5f);
  // A bare entity id in a component field stands for that entity's component of the field's class:
  // id 2 is Mid, so this is Mid's Transform.
  EXPECT_EQ(e->transform.Get(), &Child(*top, "Mid")->GetTransform());
  ASSERT_EQ(e->targets.size(), 3u);
  EXPECT_EQ(e->targets[0].Get(), top);
  EXPECT_EQ(e->targets[1].Get(), Child(*top, "Mid"));
  // A null in a list is an unset reference that still counts as an element, hence the size of 3.
  EXPECT_FALSE(e->targets[2].IsSet());
}

TEST_F(SceneFileTest, AlternativeValueSpellings) {
  // The other accepted spellings: an enum by its number, vectors and ranges as objects with named
  // members, a whole number written as 7.0 for an integer field, null for no asset, and an event
  // as an object with a list of calls.
  files.Write("scenes/Spell.json",
              R"({"entities": [{"name": "E", "components": [{"type": "Tests.Everything", "fields": {
    "mood": 1, "v2": {"x": 1, "y": 2}, "v3": {"x": 1, "y": 2, "z": 3}, "color": [1, 0, 0],
    "floatRange": {"min": -1, "max": 1}, "intRange": {"min": 2, "max": 4}, "count": 7.0, "settings": null,
    "onHit": {"calls": []}}}]}]})");
  pelorin::testing::TestWorld world;
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Spell"));
  const auto* e = world.ActiveScene().FindRoot("E")->GetComponent<Everything>();
  EXPECT_EQ(e->mood, Mood::Angry);
  EXPECT_EQ(e->v2, Vector2(1, 2));
  EXPECT_EQ(e->v3, Vector3(1, 2, 3));
  // With three numbers the alpha is left out and becomes 1, an opaque colour.
  EXPECT_EQ(e->color, Color(1, 0, 0, 1));
  EXPECT_EQ(e->floatRange, (FloatRange{-1, 1}));
  EXPECT_EQ(e->intRange, (IntRange{2, 4}));
  EXPECT_EQ(e->count, 7);
  EXPECT_FALSE(e->settings.IsSet());
}

// One broken scene file with the problem it must give. Only the first problem is compared, so a
// row needs either a single mistake or the wanted one reported ahead of the rest.
struct BadFile {
  const char* name;
  std::string text;
  std::string message;  // a fragment of the first problem's message
  std::string path;     // the first problem's JSON pointer
  // The marker has to pick out one place. For the duplicate id it takes in the line break and the
  // closing bracket, since the entity's text by itself occurs twice and the problem lies with the
  // second.
  std::string marker;   // text on the line the first problem points at
};

// GoogleTest picks this overload up by argument-dependent lookup when it prints a parameter.
// Without it a row would be shown as the raw bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

std::string Scene(const std::string& entities) { return "{\"entities\": [\n" + entities + "\n]}"; }

// The rows run from broken text through wrong keys, values and references to encoding and depth.
// An empty path is the JSON pointer to the whole document, which fits text that can't be parsed
// and a file that isn't a scene. Something left out is reported at the object that lacks it: a
// call without its argument points to onHit/0, while a wrong argument points to onHit/0/argument.
const std::vector<BadFile>& BadFiles() {
  // Built once, on the first call, because some rows hold tens of thousands of brackets. The
  // depths add up like this: 30,000 children are 29,999 times 2 levels plus 1 for the leaf, and
  // with 2 for the file and its list that makes 60001. By the same count 127 children reach 255,
  // and 128 would reach 257, over the limit of 256. The deep value sits inside 6 levels, from the
  // file down to fields, which gives 100006.
  static const std::vector<BadFile> cases = {
      {"malformed", "{\"entities\": [\n  {\"name\": \"A\",,\n  }\n]}", "malformed JSON", "", ",,"},
      {"not a scene", "[1, 2]", "expected a scene", "", "[1, 2]"},
      {"unknown key", Scene("{\"name\": \"A\",\n \"colour\": 3}"), "unknown key 'colour'", "/entities/0/colour",
       "\"colour\""},
      {"unknown component", Scene("{\"name\": \"A\", \"components\": [\n {\"type\": \"Nope.Thing\"}]}"),
       "unknown component class 'Nope.Thing'", "/entities/0/components/0/type", "Nope.Thing"},
      {"unknown field",
       Scene("{\"name\": \"A\", \"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"vallue\": 1}}]}"),
       "unknown field 'vallue' of Tests.Probe", "/entities/0/components/0/fields/vallue", "vallue"},
      {"wrong type",
       Scene("{\"name\": \"A\", \"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"value\": \"high\"}}]}"),
       "expected an integer from -2147483648 to 2147483647, got \"high\"", "/entities/0/components/0/fields/value",
       "high"},
      {"fraction for an integer",
       Scene("{\"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"value\": 2.5}}]}"), "expected an integer",
       "/entities/0/components/0/fields/value", "2.5"},
      {"integer out of range",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"mask\": -1}}]}"),
       "expected an integer from 0 to 4294967295", "/entities/0/components/0/fields/mask", "-1"},
      {"missing entity", Scene("{\"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"other\": 99}}]}"),
       "no entity with id 99", "/entities/0/components/0/fields/other", "99"},
      {"missing path",
       Scene("{\"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"other\": \"Ghost/Arm\"}}]}"),
       "no entity at path 'Ghost/Arm'", "/entities/0/components/0/fields/other", "Ghost"},
      {"missing component",
       Scene("{\"name\": \"Bare\"},\n{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"probe\": "
             "\"Bare\"}}]}"),
       "entity 'Bare' has no Tests.Probe", "/entities/1/components/0/fields/probe", "\"probe\""},
      {"component of the wrong class",
       Scene("{\"id\": 1, \"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"probe\": {\"entity\": 1, "
             "\"component\": \"Tests.Everything\"}}}]}"),
       "expected a Tests.Probe, and Tests.Everything is not one", "/entities/0/components/0/fields/probe/component",
       "\"probe\""},
      {"missing asset",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"settings\": \"Nowhere\"}}]}"),
       "no Tests.TestSettings asset 'Nowhere' in settings/", "/entities/0/components/0/fields/settings", "Nowhere"},
      {"asset name leaving its folder",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"prefab\": \"../scenes/X\"}}]}"),
       "no Pelorin.TemplateAsset asset '../scenes/X'", "/entities/0/components/0/fields/prefab", "../scenes"},
      {"bad enum name",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"mood\": \"Grumpy\"}}]}"),
       "expected a Tests.Mood: Calm, Angry, Sleepy or a number, got \"Grumpy\"", "/entities/0/components/0/fields/mood",
       "Grumpy"},
      {"short vector", Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"v3\": [1, 2]}}]}"),
       "expected a 3D vector [x, y, z]", "/entities/0/components/0/fields/v3", "[1, 2]"},
      {"array of the wrong size",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\n \"points\": [[0,0,0]]}}]}"),
       "expected an array of 2 elements, got 1", "/entities/0/components/0/fields/points", "points"},
      {"bad element in a list",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\"numbers\": [1,\n true]}}]}"),
       "expected an integer", "/entities/0/components/0/fields/numbers/1", "true"},
      {"bad nested record",
       Scene("{\"components\": [{\"type\": \"Tests.Everything\", \"fields\": {\"stats\": {\"parts\": [{\n \"hp\": "
             "\"x\"}]}}}]}"),
       "expected an integer", "/entities/0/components/0/fields/stats/parts/0/hp", "\"x\""},
      {"layer out of range", Scene("{\"name\": \"A\",\n \"layer\": 40}"), "expected a layer from 0 to 31",
       "/entities/0/layer", "40"},
      {"duplicate id", Scene("{\"id\": 3},\n{\"id\": 3}"), "id 3 is used twice", "/entities/1/id", "{\"id\": 3}\n]"},
      {"missing template", Scene("{\"template\":\n \"Ghost\"}"), "no template 'Ghost'", "/entities/0/template",
       "Ghost"},
      {"unknown method",
       Scene("{\"id\": 1, \"components\": [{\"type\": \"Tests.Probe\"}, {\"type\": \"Tests.Everything\", \"fields\": "
             "{\"onHit\": [\n {\"target\": 1, \"method\": \"Explode\"}]}}]}"),
       "no method 'Explode' on 'Entity' or its components", "/entities/0/components/1/fields/onHit/0/method",
       "Explode"},
      {"missing argument",
       Scene("{\"id\": 1, \"components\": [{\"type\": \"Tests.Probe\"}, {\"type\": \"Tests.Everything\", \"fields\": "
             "{\"onHit\": [\n {\"target\": 1, \"method\": \"Add\"}]}}]}"),
       "expected \"argument\": Add takes an integer", "/entities/0/components/1/fields/onHit/0", "\"Add\""},
      {"argument of the wrong kind",
       Scene("{\"id\": 1, \"components\": [{\"type\": \"Tests.Probe\"}, {\"type\": \"Tests.Everything\", \"fields\": "
             "{\"onHit\": [\n {\"target\": 1, \"method\": \"Add\", \"argument\": \"lots\"}]}}]}"),
       "expected an integer for Add, got \"lots\"", "/entities/0/components/1/fields/onHit/0/argument", "lots"},
      // Files edited by hand, or by anyone: every failure of the JSON itself names the file and the line.
      {"truncated", "{\"entities\": [\n  {\"name\": \"A\", \"components\": [", "malformed JSON: syntax error", "",
       "\"A\""},
      {"number too large for a double",
       Scene("{\"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\n \"value\": 1e400}}]}"),
       "malformed JSON: number overflow parsing '1e400'", "", "1e400"},
      {"invalid UTF-8", Scene("{\n\"name\": \"\xff\"}"),
       "malformed JSON: syntax error while parsing value - invalid string: ill-formed UTF-8", "", "\xff"},
      // 2 levels for the file and its list, 2 a nested entity, 1 for the leaf.
      {"children nested 30,000 deep", Scene("\n" + NestedChildren(30000)),
       "malformed JSON: nested 60001 levels deep; at most 256 are allowed", "", "{\"children\""},
      {"a value nested 100,000 deep",
       Scene("{\"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\"value\":\n " + NestedArrays(100000) +
             "}}]}"),
       "malformed JSON: nested 100006 levels deep", "", "[[["},
      {"children nested to the limit read", Scene(NestedChildren(127) + ",\n {\"colour\": 1}"), "unknown key 'colour'",
       "/entities/1/colour", "colour"},
      {"a deep value shown cut short", Scene("{\"name\":\n " + NestedArrays(200) + "}"),
       "expected a string, got " + std::string(57, '[') + "...", "/entities/0/name", "[[["},
      {"references in a template override to nowhere",
       Scene("{\"template\": \"Crate\", \"overrides\": [\n {\"path\": \"Lid\"}]}"),
       "template 'Crate' has no entity at 'Lid'", "/entities/0/overrides/0/path", "Lid"},
  };
  // In the row nested to the limit, the problem is reported for the second entity. That shows the
  // first one, with its 127 levels of children, was accepted.
  return cases;
}

// Parameterised tests need a fixture derived from TestWithParam, so these rows don't share
// SceneFileTest and its files.
class BadSceneFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSceneFileTest, IsReportedWithItsPlaceAndLeavesNothingBehind) {
  const BadFile& bad = GetParam();
  ContentScratch files;
  // Unlike the Crate of SceneFileTest this one has a Probe, so the rows that use the template also
  // make a probe. The prototype kept in the cache is the one extra that the count at the end
  // allows.
  files.Write("templates/Crate.json", R"({"entity": {"name": "Crate", "components": [{"type": "Tests.Probe"}]}})");
  files.Write("scenes/Bad.json", bad.text);
  pelorin::testing::TestWorld world;
  // Something that was in the scene before the load, to show that clearing up after a failure
  // takes away only what the file brought in.
  Entity& bystander = world.Create("Bystander");
  bystander.AddComponent<Probe>();
  const int probesBefore = Probe::alive;
  // Cleared after the bystander is set up, so its own calls aren't taken for signs of life from
  // the broken file.
  Journal().clear();
  try {
    SceneFile::Load(world.ActiveScene(), "Bad");
    FAIL() << "loaded a bad file";
  } catch (const ContentFailure& failure) {
    ASSERT_FALSE(failure.Problems().empty());
    const ContentProblem& first = failure.Problems().front();
    EXPECT_EQ(first.file, (files.Root() / "scenes" / "Bad.json").string());
    EXPECT_NE(first.message.find(bad.message), std::string::npos) << first.ToString();
    EXPECT_EQ(first.path, bad.path) << first.ToString();
    // The expected line is worked out from the marker, not written into the row, so it stays right
    // when the text of a row is edited.
    EXPECT_EQ(first.line, LineOf(bad.text, bad.marker)) << first.ToString();
    // The exception's own text must contain the first problem in full, so that a handler that only
    // prints what() still shows the place.
    EXPECT_NE(std::string(failure.what()).find(first.ToString()), std::string::npos);
  }
  // Only the bystander is left, nothing of the file ever came alive, and its objects are freed by the
  // end of the frame (the template's prototype stays cached, held).
  EXPECT_EQ(world.ActiveScene().EntityCount(), 1u);
  EXPECT_EQ(world.ActiveScene().Roots().size(), 1u);
  world.Frame();
  // The streamed part is evaluated only when the check fails, so front() isn't called on an empty
  // journal.
  EXPECT_TRUE(Journal().empty()) << Journal().front();
  EXPECT_LE(Probe::alive, probesBefore + 1);
  EXPECT_TRUE(bystander.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSceneFileTest, ::testing::ValuesIn(BadFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& test) {
                           std::string name;
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores, so 'not a scene' becomes not_a_scene. Two rows that
                           // differ only in punctuation would clash. The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (char c : std::string(test.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(SceneFileTest, EveryProblemOfAFileIsListed) {
  files.Write(
      "scenes/Many.json",
      Scene(
          "{\"name\": 1, \"components\": [{\"type\": \"Tests.Probe\", \"fields\": {\"value\": true, \"nope\": 0}}]}"));
  pelorin::testing::TestWorld world;
  try {
    SceneFile::Load(world.ActiveScene(), "Many");
    FAIL();
  } catch (const ContentFailure& failure) {
    // The unknown field nope comes ahead of the bad value, although value stands first in the
    // text, so problems aren't simply in file order. The summary shows the first and counts the
    // rest: 3 problems give 'and 2 more'.
    ASSERT_EQ(failure.Problems().size(), 3u);
    EXPECT_EQ(failure.Problems()[0].path, "/entities/0/name");
    EXPECT_EQ(failure.Problems()[1].path, "/entities/0/components/0/fields/nope");
    EXPECT_EQ(failure.Problems()[2].path, "/entities/0/components/0/fields/value");
    EXPECT_NE(std::string(failure.what()).find("(and 2 more)"), std::string::npos);
  }
}

TEST_F(SceneFileTest, MissingSceneIsNotAFailure) {
  pelorin::testing::TestWorld world;
  // A scene without a file is answered with false, whereas a file that is there but broken throws.
  EXPECT_FALSE(SceneFile::Load(world.ActiveScene(), "Nowhere"));
  // SetUp did write settings/Tuning.json, so false here means that a scene name can't lead out of
  // scenes/.
  EXPECT_FALSE(SceneFile::Load(world.ActiveScene(), "../settings/Tuning"));
  EXPECT_EQ(world.ActiveScene().EntityCount(), 0u);
}

TEST_F(SceneFileTest, TheBuildFileDrivesSceneLoading) {
  files.Write("build.json", R"({"scenes": ["Start", "Level_1"]})");
  files.Write("scenes/Start.json", Scene(R"({"name": "Menu"})"));
  files.Write("scenes/Level_1.json",
              Scene(R"({"name": "Floor", "components": [{"type": "Tests.Probe", "fields": {"value": 8}}]})"));
  pelorin::testing::TestWorld world;
  // From here on the engine's scene list comes from build.json. The position in that list is the
  // build index, so Level_1 is 1.
  BuildFile::Install(world.engine);
  EXPECT_EQ(world.engine.Scenes().Build(), (std::vector<std::string>{"Start", "Level_1"}));
  // LoadScene is followed by a frame before anything is checked; LoadNow, used in later tests,
  // needs none.
  world.engine.Scenes().LoadScene(1);
  world.Frame();
  EXPECT_EQ(world.ActiveScene().GetName(), "Level_1");
  EXPECT_EQ(world.ActiveScene().GetBuildIndex(), 1);
  ASSERT_NE(world.engine.Find<Probe>(), nullptr);
  EXPECT_EQ(world.engine.Find<Probe>()->value, 8);

  // A broken scene is logged and leaves an empty scene, not half of one.
  files.Write("scenes/Level_1.json",
              Scene(R"({"name": "Floor", "components": [{"type": "Tests.Probe", "fields": {"value": "x"}}]})"));
  // The same scene is read from its file again, so this load meets the rewritten text. Through the
  // engine the failure ends up in the log and no ContentFailure reaches the caller.
  world.engine.Scenes().LoadScene("Level_1");
  world.Frame();
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Scene 'Level_1' failed to load: "));
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "/entities/0/components/0/fields/value: expected an integer"));
  EXPECT_EQ(world.ActiveScene().EntityCount(), 0u);
}

TEST_F(SceneFileTest, AMalformedBuildFileFailsNamingIt) {
  std::vector<MalformedValue> cases = MalformedValues();
  // The file's object and the list are one level each, so 100,000 nested arrays inside them make
  // 100002.
  cases.push_back({"a scene name nested 100,000 deep", "[" + NestedArrays(100000) + "]", "nested 100002 levels deep"});
  for (const MalformedValue& bad : cases) {
    files.Write("build.json", FileWith(bad, "{\"scenes\":\n", "}"));
    try {
      BuildFile::Read();
      ADD_FAILURE() << "read a build file " << bad.what;
    } catch (const ContentFailure& failure) {
      ASSERT_EQ(failure.Problems().size(), 1u) << bad.what;
      const ContentProblem& problem = failure.Problems().front();
      EXPECT_EQ(problem.file, (files.Root() / "build.json").string()) << bad.what;
      EXPECT_EQ(problem.line, 2) << bad.what;
      EXPECT_NE(problem.message.find(bad.message), std::string::npos) << bad.what << ": " << problem.message;
    }
  }
  // A long value in the list is shown cut short.
  files.Write("build.json", "{\"scenes\": [\"Start\", " + NestedArrays(200) + "]}");
  try {
    BuildFile::Read();
    ADD_FAILURE() << "read a build file with an array for a scene name";
  } catch (const ContentFailure& failure) {
    // 57 brackets and three dots make 60 characters, which keeps a long value from flooding the
    // message.
    EXPECT_EQ(failure.Problems().front().message, "expected a scene name, got " + std::string(57, '[') + "...");
  }
}

TEST_F(SceneFileTest, AComponentThatFailsToEnableFailsAloneAndTheSceneLoads) {
  files.Write("build.json", R"({"scenes": ["Start", "Level_1"]})");
  files.Write("scenes/Start.json", Scene(R"({"name": "Menu"})"));
  files.Write("scenes/Level_1.json",
              Scene(R"({"name": "Fader", "components": [{"type": "Tests.FailsOnEnable"}, {"type": "Tests.Probe"}]},
                                              {"name": "Floor", "components": [{"type": "Tests.Probe"}]})"));
  pelorin::testing::TestWorld world;
  BuildFile::Install(world.engine);
  // Start is loaded first so that Level_1 replaces a running scene. The journal is cleared after
  // that and holds only what the change of scene causes.
  ASSERT_TRUE(world.engine.Scenes().LoadNow("Start"));
  Journal().clear();
  ASSERT_TRUE(world.engine.Scenes().LoadScene("Level_1"));
  world.Frame();

  EXPECT_EQ(world.ActiveScene().GetName(), "Level_1");
  // Fader's probe and Floor both get their OnCreate after the failure in OnEnable, so the
  // exception ends with the component that threw it.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnValidate Fader", "OnValidate Floor", "OnEnable Fader",
                                                 "OnCreate Fader", "OnCreate Floor"}));
  // Logged once and under the component's class and entity. The check after it makes sure that the
  // scene itself isn't reported as failed.
  EXPECT_EQ(world.LogCount(LogLevel::Error, "Tests.FailsOnEnable on 'Fader' failed in OnEnable: nothing to work on"),
            1);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "failed to load"));
  Entity* fader = world.ActiveScene().FindRoot("Fader");
  ASSERT_NE(fader, nullptr);
  EXPECT_TRUE(fader->GetComponent<Probe>()->IsActiveAndEnabled());
  ASSERT_NE(world.ActiveScene().FindRoot("Floor"), nullptr);
  // One more frame gives Floor's probe the chance to start, which shows that the scene goes on
  // running after the failure.
  world.Frame();
  EXPECT_TRUE(world.ActiveScene().FindRoot("Floor")->GetComponent<Probe>()->IsStarted());
}

TEST_F(SceneFileTest, AMissingSceneLeavesTheCurrentOneAsItWas) {
  files.Write("build.json", R"({"scenes": ["Start", "Level_1", "Level_2"]})");
  files.Write("scenes/Start.json", Scene(R"({"name": "Menu"})"));
  files.Write("scenes/Level_1.json", Scene(R"({"name": "Floor"})"));
  pelorin::testing::TestWorld world;
  BuildFile::Install(world.engine);
  ASSERT_TRUE(world.engine.Scenes().LoadNow("Level_1"));
  // A Ref can still be tested after its entity is destroyed, which a plain pointer can't. It would
  // turn false if the scene were unloaded, even if a new Floor took the old one's place.
  Ref<Entity> floor(world.ActiveScene().FindRoot("Floor"));
  ASSERT_TRUE(floor);
  // Listed in the build without a file, not listed at all, and a name that would leave scenes/.
  for (const char* name : {"Level_2", "Level_9", "../settings/Tuning"}) {
    // Cleared for each name, so the count of 2 below stands for this name's two attempts, one with
    // LoadScene and one with LoadNow.
    world.log.Clear();
    EXPECT_FALSE(world.engine.Scenes().LoadScene(name)) << name;
    world.Frame();
    EXPECT_FALSE(world.engine.Scenes().LoadNow(name)) << name;
    EXPECT_EQ(world.ActiveScene().GetName(), "Level_1") << name;
    EXPECT_TRUE(floor) << name;
    EXPECT_EQ(world.LogCount(LogLevel::Error, "Scene '" + std::string(name) + "' couldn't be loaded: no such scene"), 2)
        << name;
  }
  // Index 2 is Level_2, which is listed but has no file, so asking by index is refused just as
  // asking by name is.
  EXPECT_FALSE(world.engine.Scenes().LoadScene(2));
  world.Frame();
  EXPECT_TRUE(floor);
}

TEST_F(SceneFileTest, BadBuildFiles) {
  // Each pair is the text of a build file and a fragment of the message it must give. The last one
  // has the key scene in place of scenes and is answered with the expected shape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"scenes": []})", "at least the start scene"},
      {R"({"scenes": ["A", "A"]})", "scene 'A' is listed twice"},
      {R"({"scenes": ["A", 3]})", "expected a scene name"},
      {R"({"scene": ["A"]})", "expected {\"scenes\""},
  };
  for (const auto& [text, message] : cases) {
    files.Write("build.json", text);
    try {
      BuildFile::Read();
      ADD_FAILURE() << text;
    } catch (const ContentFailure& failure) {
      EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << failure.what();
    }
  }
  // A missing build file throws, unlike a missing scene, which only gives false.
  std::filesystem::remove(files.Root() / "build.json");
  EXPECT_THROW(BuildFile::Read(), ContentFailure);
}

}  // namespace
