// The components that vary an entity at its start: push, turn, scale, shift and colour.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "KitScene.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "level/RandomForcesApplier.h"
#include "level/RandomMaterialApplier.h"
#include "level/RandomRotationApplier.h"
#include "level/RandomScaleApplier.h"
#include "level/RandomSwiftApplier.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// One row of the table both variation tests run through. `make` and `measure` are kept apart so
// that a frame can pass between building the entity and reading the result. `low` and `high` bound
// each component of the measured vector, and a component whose bounds coincide has to stay put.
struct VariationCase {
  const char* name;
  /// Builds the entity with its applier, woken.
  std::function<Entity&(TestWorld&)> make;
  /// What the applier changed, as one vector.
  std::function<Vector3(Entity&)> measure;
  Vector3 low, high;
};

// Zero means unmoved, because (1, 2, 3) is the position Placed gives every entity; the two have to
// change together.
Vector3 Offset(Entity& e) { return e.GetTransform().GetPosition() - Vector3(1, 2, 3); }

// Returns the entity switched off, so fields can be set before anything on it wakes; Woken
// switches it on. The start is away from the origin so that a shift replacing the position,
// instead of adding to it, would fall outside the bounds.
Entity& Placed(TestWorld& world, const char* name) {
  Entity& e = world.Create(name);
  e.GetTransform().SetPosition({1, 2, 3});
  e.SetActive(false);
  return e;
}

// Expects an entity that is still inactive: `setup` has to fill the fields before SetActive wakes
// the component, or it would start with its defaults. Callers name T and leave F to be deduced.
template <class T, class F>
Entity& Woken(Entity& e, F&& setup) {
  setup(e.AddComponent<T>());
  e.SetActive(true);
  return e;
}

// Bounds are worked out by hand from the fields. In the first row an amplitude of 2 times the axes
// (1, 0, 0.5) gives at most 2 along x, nothing along y and 1 along z.
const VariationCase kVariations[] = {
    {"shift in a flattened box",
     [](TestWorld& w) -> Entity& {
       return Woken<RandomSwiftApplier>(Placed(w, "Shifted"), [](auto& a) {
         a._amplitude = 2.0f;
         a._axes = {1, 0, 0.5f};
       });
     },
     Offset,
     {-2, 0, -1},
     {2, 0, 1}},
    {"turn about z only",
     [](TestWorld& w) -> Entity& {
       return Woken<RandomRotationApplier>(Placed(w, "Turned"), [](auto& a) {
         a._amplitude = 30.0f;
         a._axes = {0, 0, 1};
       });
     },
     [](Entity& e) {
       // As (the turn's x, y and z parts in degrees): a turn about z shows only in z.
       const Quaternion q = e.GetTransform().GetRotation();
       // A unit quaternion holds the sine and cosine of half the angle. For 30 degrees about z the
       // vector part is about 0.259 long and w about 0.966, so atan2 gives 15 degrees and doubling
       // restores 30. A turn of -30 comes out as 30 about (0, 0, -1), hence -30 in z.
       const float angle = glm::degrees(2.0f * std::atan2(glm::length(Vector3(q.x, q.y, q.z)), q.w));
       // With next to no turn the vector part has no direction and normalizing it would divide by
       // zero; any unit axis will do, as the angle is then about 0.
       const Vector3 axis =
           glm::length(Vector3(q.x, q.y, q.z)) > 1e-6f ? glm::normalize(Vector3(q.x, q.y, q.z)) : Vector3(0, 0, 1);
       return axis * angle;
     },
     {-1e-3f, -1e-3f, -30},
     {1e-3f, 1e-3f, 30}},
    {"scale relative to its own",
     [](TestWorld& w) -> Entity& {
       Entity& e = Placed(w, "Scaled");
       e.GetTransform().SetLocalScale({2, 2, 2});
       // The factor multiplies the entity's own scale of 2: 0.5 to 1.5 becomes 1 to 3.
       return Woken<RandomScaleApplier>(e, [](auto& a) {
         a._scaleRange = {0.5f, 1.5f};
         a._isRelative = true;
       });
     },
     [](Entity& e) { return e.GetTransform().GetLocalScale(); },
     {1, 1, 1},
     {3, 3, 3}},
    {"scale from a unit scale",
     [](TestWorld& w) -> Entity& {
       Entity& e = Placed(w, "Unit");
       e.GetTransform().SetLocalScale({5, 5, 5});
       // `_isRelative` keeps its default here. The bounds show that the scale of 5 plays no part;
       // a relative draw would lie between 2.5 and 7.5.
       return Woken<RandomScaleApplier>(e, [](auto& a) { a._scaleRange = {0.5f, 1.5f}; });
     },
     [](Entity& e) { return e.GetTransform().GetLocalScale(); },
     {0.5f, 0.5f, 0.5f},
     {1.5f, 1.5f, 1.5f}},
    {"push in the play plane",
     [](TestWorld& w) -> Entity& {
       Entity& e = Placed(w, "Pushed");
       // The body has to be there before the applier wakes, since the applier pushes it. Its mass
       // of 2 turns the largest push of 4 into a speed of 2.
       e.AddComponent<Rigidbody>().SetMass(2.0f);
       return Woken<RandomForcesApplier>(e, [](auto& a) {
         a._forceRange = 4.0f;
         a._forceAxes = {0, 1, 1};
         a._torqueRange = 0.0f;
       });
     },
     // An impulse F on 2 kg: a velocity of F / 2.
     [](Entity& e) { return e.GetComponent<Rigidbody>()->GetVelocity(); },
     {0, -2, -2},
     {0, 2, 2}},
};

TEST(RandomAppliersTest, EachDrawStaysInItsRangeAndFillsIt) {
  for (const VariationCase& c : kVariations) {
    SCOPED_TRACE(c.name);
    // Starting beyond any real result, and the wrong way round, lets the first draw set both ends.
    Vector3 lowest(1e9f), highest(-1e9f);
    for (int i = 0; i < 40; ++i) {
      TestWorld world;
      // Each engine starts its generator from the same seed: a draw per seed.
      world.engine.GetRandom().Seed(static_cast<std::uint32_t>(i + 1));
      // Gravity would add to the velocity that the push case measures.
      Physics::SetGravity({0, 0, 0});
      Entity& e = c.make(world);
      world.Frame();
      const Vector3 v = c.measure(e);
      lowest = glm::min(lowest, v);
      highest = glm::max(highest, v);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(lowest[axis], c.low[axis] - 1e-3f) << "axis " << axis;
      EXPECT_LE(highest[axis], c.high[axis] + 1e-3f) << "axis " << axis;
      // Forty draws cover most of a range that is there.
      if (c.high[axis] - c.low[axis] > 0.01f) {
        // The spread has to exceed half the width: for the relative scale, more than 1 out of 1 to
        // 3. Fixed axes are left out, as they have no spread to show.
        EXPECT_GT(highest[axis] - lowest[axis], 0.5f * (c.high[axis] - c.low[axis]));
      }
    }
  }
}

TEST(RandomAppliersTest, TheSameSeedGivesTheSameVariation) {
  for (const VariationCase& c : kVariations) {
    SCOPED_TRACE(c.name);
    Vector3 results[2];
    // Each pass gets a world of its own, so the second entity owes nothing to the first.
    for (Vector3& result : results) {
      Random::Global().Seed(99);
      TestWorld world;
      Physics::SetGravity({0, 0, 0});
      Entity& e = c.make(world);
      world.Frame();
      result = c.measure(e);
    }
    ExpectNear(results[0], results[1], 1e-6f);
  }
}

// A missing body is reported by entity name, and the frame still completes.
TEST(RandomAppliersTest, AForceApplierWithoutABodyLogsAndSkips) {
  TestWorld world;
  Woken<RandomForcesApplier>(Placed(world, "Loose"), [](auto& a) { a._forceRange = 1.0f; });
  world.Frame();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "RandomForcesApplier on Loose has no rigidbody to push"));
}

TEST(RandomMaterialApplierTest, PaintsAColourOfItsListAndDrawsAgainWhenFGoesDown) {
  const std::vector<Color> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  TestWorld world;
  Entity& e = world.Create("Gem");
  e.SetActive(false);
  auto& renderer = e.AddComponent<MeshRenderer>(PrimitiveType::Box);
  e.AddComponent<RandomMaterialApplier>()._materials = palette;
  e.SetActive(true);
  std::set<std::tuple<float, float, float>> seen;
  // Checks that the current colour comes from the palette and records it. The channels go in as a
  // tuple because std::set needs an ordering.
  const auto paint = [&] {
    const Color c = renderer.GetMaterial().GetColor();
    EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
    seen.emplace(c.r, c.g, c.b);
  };
  world.Frame();
  paint();
  world.KeyDown(Key::F);
  world.Frame();
  const Color held = renderer.GetMaterial().GetColor();
  // Ten more frames with the key down would almost surely change the colour if holding it drew
  // again.
  world.Frames(10);
  EXPECT_EQ(renderer.GetMaterial().GetColor(), held) << "holding F draws once";
  world.KeyUp(Key::F);
  // Lets the release register, so that the next press counts as a new one.
  world.Frame();
  for (int i = 0; i < 30; ++i) {
    world.PressKey(Key::F);
    world.Frames(2);
    paint();
  }
  // If the three colours are equally likely, thirty draws miss one of them only about twice in
  // 100,000 runs.
  EXPECT_EQ(seen.size(), palette.size());
}

TEST(RandomMaterialApplierTest, AnEmptyListFailsAndLeavesTheColour) {
  TestWorld world;
  Entity& e = world.Create("Gem");
  e.SetActive(false);
  auto& renderer = e.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(0.2f, 0.3f, 0.4f, 1));
  e.AddComponent<RandomMaterialApplier>();
  e.SetActive(true);
  world.Frame();
  EXPECT_EQ(renderer.GetSharedMaterial()->GetColor(), Color(0.2f, 0.3f, 0.4f, 1));
  bool reported = false;
  // Any one matching line is enough, so other log output does no harm.
  for (const LogLine& line : world.log.Lines())
    reported |= line.text.find("You trying to get random element from null or empty list!") != std::string::npos;
  EXPECT_TRUE(reported);
}

using RandomAppliersFileTest = ComponentFileTest;

// A single entity carries every applier, each looked up by its type. The values differ from field
// to field within a component, so a mix-up would show.
TEST_F(RandomAppliersFileTest, LoadTheirFieldsByName) {
  Load(R"({"entities": [{"name": "Debris", "components": [
    {"type": "Pelorin.Rigidbody"},
    {"type": "Qorra.Gameplay.RandomForcesApplier", "fields": {"_forceRange": 3, "_forceAxes": [1, 0, 1],
       "_torqueRange": 2, "__torqueAxes": [0, 1, 0]}},
    {"type": "Qorra.Gameplay.RandomRotationApplier", "fields": {"_amplitude": 15, "_axes": [0, 0, 1]}},
    {"type": "Qorra.Gameplay.RandomScaleApplier", "fields": {"_scaleRange": [0.8, 1.2], "_isRelative": true}},
    {"type": "Qorra.Gameplay.RandomSwiftApplier", "fields": {"_amplitude": 0.5, "_axes": [0, 1, 0]}},
    {"type": "Pelorin.MeshRenderer", "fields": {"_primitive": "Box"}},
    {"type": "Qorra.RandomMaterialApplier", "fields": {"_materials": [[1, 0, 0, 1], [0, 0, 1, 1]]}}]}]})");
  auto& forces = Get<RandomForcesApplier>("Debris");
  EXPECT_FLOAT_EQ(forces._forceRange, 3.0f);
  EXPECT_EQ(forces._forceAxes, Vector3(1, 0, 1));
  EXPECT_FLOAT_EQ(forces._torqueRange, 2.0f);
  // The file's key for this field has two leading underscores, `__torqueAxes`, while the member
  // has one.
  EXPECT_EQ(forces._torqueAxes, Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(Get<RandomRotationApplier>("Debris")._amplitude, 15.0f);
  EXPECT_EQ(Get<RandomRotationApplier>("Debris")._axes, Vector3(0, 0, 1));
  EXPECT_EQ(Get<RandomScaleApplier>("Debris")._scaleRange, (FloatRange{0.8f, 1.2f}));
  EXPECT_TRUE(Get<RandomScaleApplier>("Debris")._isRelative);
  EXPECT_FLOAT_EQ(Get<RandomSwiftApplier>("Debris")._amplitude, 0.5f);
  EXPECT_EQ(Get<RandomMaterialApplier>("Debris")._materials.size(), 2u);
}

}  // namespace
}  // namespace pelorin::testing
