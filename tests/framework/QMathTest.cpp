/*
 * Checks the numeric, collection, transform and curve helpers against worked values. The random
 * helpers draw from the one generator behind Random::Global(), so tests that depend on its
 * sequence seed it first, and the number of draws made before a check matters. Tests that need
 * entities or the save file build their own TestWorld and reach the helpers through its transforms
 * and stores. The curve tests go from fields set in code to a record read from a file, written out
 * and read again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/store/Stores.h"
#include "framework/EnumerableSugar.h"
#include "framework/MathSugar.h"
#include "framework/QMath.h"
#include "framework/RangeCurve.h"
#include "framework/TransformSugar.h"
#include "framework/Vector3ClassSugar.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Vector2;
using pelorin::engine::Vector3;
using pelorin::testing::TestWorld;

TEST(QMathTest, RoundsTiesToEven) {
  // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4, while 2.51 is past the tie
  // and goes to 3.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3},
                                         {0.5f, 0}, {1.5f, 2}, {-0.4f, 0}};
  for (auto [value, expected] : cases) EXPECT_EQ(QMath::Round(value), expected) << value;
}

TEST(QMathTest, IntegerDrawsGiveTheEndsHalfTheChance) {
  Random::Global().Seed(1234);
  EXPECT_EQ(QMath::Random(4, 4), 4);
  std::map<int, int> counts;
  const int draws = 40000;
  // The expected shares follow from rounding an even draw over 0 to 2: a quarter of it lies below
  // 0.5, half between 0.5 and 1.5, and a quarter above.
  for (int i = 0; i < draws; ++i) ++counts[QMath::Random(0, 2)];
  // Exactly three keys also rules out results outside 0 to 2. This is checked before the lookups
  // below because operator[] on a map adds a missing key.
  EXPECT_EQ(counts.size(), 3u);
  // With 40000 draws the standard deviation of a share is about 0.0025 at most, so 0.015 leaves
  // some six deviations of room.
  EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.015);
  EXPECT_NEAR(counts[1] / double(draws), 0.5, 0.015);
  EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.015);
  // With two elements both indexes are ends, so the shares stay even although the ends get half
  // the chance.
  const std::vector<int> two{7, 8};
  int sevens = 0;
  for (int i = 0; i < draws; ++i) sevens += EnumerableSugar::GetRandomElement(two) == 7;
  EXPECT_NEAR(sevens / double(draws), 0.5, 0.015);
}

TEST(QMathTest, RandomRangesAndBoxes) {
  Random::Global().Seed(99);
  for (int i = 0; i < 500; ++i) {
    const float f = QMath::Random(-1.0f, 3.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 3.0f);
    const Vector3 flat = QMath::RandomPointInsideBox2D(3.0f);
    EXPECT_EQ(flat.z, 0.0f);
    // Passing false keeps the coordinates on the positive side, so the lower limit here is 0 and
    // not -3.
    const Vector3 positive = QMath::RandomPointInsideBox(3.0f, false);
    for (int a = 0; a < 3; ++a) EXPECT_TRUE(positive[a] >= 0.0f && positive[a] <= 3.0f);
    const int sign = QMath::RandomSign();
    EXPECT_TRUE(sign == 1 || sign == -1);
    const int fromRange = QMath::RandomInt(Vector2(1.9f, 3.7f));  // truncated to 1..3
    EXPECT_TRUE(fromRange >= 1 && fromRange <= 3);
  }
}

// The generator's top draw (unit 1) lands exactly on the upper bound; scaling it by (max - min) and
// adding min used to round one ulp past it (or short of it) for some ranges.
TEST(QMathTest, TheTopDrawGivesTheUpperBoundItself) {
  // This seed yields the 24-bit top draw within its first few draws; finding it keeps the test honest
  // should the generator change.
  constexpr std::uint32_t kSeed = 1472677;
  // The loop below counts the draws that come before the top one. It also consumes the top draw
  // itself, so the generator has to be seeded again before each use.
  Random::Global().Seed(kSeed);
  int before = 0;
  while (before < 16 && Random::Global().Value() != 1.0f) ++before;
  ASSERT_LT(before, 16) << "the seed no longer reaches the top draw early";

  // The fourth range is reversed, so the bound expected from the top draw is the second argument,
  // -0.3, and not the larger number. The last has no width and must give 2.
  const std::pair<float, float> ranges[] = {{-0.3f, 0.9f}, {-7.7f, 3.1f}, {0.1f, 0.7f}, {0.9f, -0.3f}, {2.0f, 2.0f}};
  for (auto [min, max] : ranges) {
    SCOPED_TRACE(::testing::Message() << "Random(" << min << ", " << max << ")");
    Random::Global().Seed(kSeed);
    // Replaying the draws through QMath::Random relies on each call taking one value from the
    // generator; the next call then receives the top draw.
    for (int i = 0; i < before; ++i) (void)QMath::Random(0.0f, 1.0f);
    EXPECT_EQ(QMath::Random(min, max), max);
  }
  // The integer rule rounds that draw to the upper bound too.
  Random::Global().Seed(kSeed);
  for (int i = 0; i < before; ++i) (void)QMath::Random(0.0f, 1.0f);
  EXPECT_EQ(QMath::Random(-3, 5), 5);
}

TEST(QMathTest, InitSeedsFromTheStoredCounterAndCountsIt) {
  TestWorld world;
  auto& save = Stores::Of(world.engine).GetSaveFile();
  world.Frame();
  QMath::Init();
  // With nothing stored the counter starts at 0: that value seeds the generator and 1 is saved for
  // the next call.
  EXPECT_EQ(save.LoadInt("_seed"), 1);
  // The first call seeded with 0; the same seed gives the same draws.
  const float first = QMath::Random(0.0f, 1.0f);
  Random::Global().Seed(0);
  EXPECT_EQ(QMath::Random(0.0f, 1.0f), first);
  QMath::Init();
  EXPECT_EQ(save.LoadInt("_seed"), 2);
}

TEST(MathSugarTest, Angle360) {
  struct Case {
    Vector2 p1, p2, o;
    float expected;
  };
  // Angles run counterclockwise from p1 to p2 as seen from o, so swapping the points turns 90 into
  // 270. In the fifth case the offsets from (1, 1) are (1, 0) and (0, 1), which gives 90.
  const Case cases[] = {
      {{1, 0}, {0, 1}, {0, 0}, 90.0f}, {{0, 1}, {1, 0}, {0, 0}, 270.0f}, {{1, 0}, {-1, 0}, {0, 0}, 180.0f},
      {{2, 0}, {5, 0}, {0, 0}, 0.0f},  {{2, 1}, {1, 2}, {1, 1}, 90.0f},  {{1, 0}, {1, -1}, {0, 0}, 315.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(MathSugar::Angle360(c.p1, c.p2, c.o), c.expected, 1e-3f);
}

// Parallel directions are exact: normalising in floats before the arc cosine used to leave 0.014 for
// equal directions and 179.986 for opposite ones. The result stays below 360 for a hair's turn clockwise.
TEST(MathSugarTest, Angle360OfParallelDirectionsIsExact) {
  struct Case {
    Vector2 p1, p2, o;
    float expected;
  };
  // The offsets from o are what must be parallel: about (1, 2) the points (2, 3) and (4, 5) become
  // (1, 1) and (3, 3). In the last case p1 lies on o and has no direction, and the angle is
  // defined as 0.
  const Case cases[] = {
      {{1, 1}, {3, 3}, {0, 0}, 0.0f},       {{-1, -1}, {3, 3}, {0, 0}, 180.0f},
      {{3, 3}, {-1, -1}, {0, 0}, 180.0f},   {{0.1f, 0.3f}, {0.2f, 0.6f}, {0, 0}, 0.0f},
      {{2, 3}, {4, 5}, {1, 2}, 0.0f},       {{0, 1}, {2, -1}, {1, 0}, 180.0f},
      {{-2.5f, 7}, {-5, 14}, {0, 0}, 0.0f}, {{0, 0}, {1, 1}, {0, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.p1.x << ", " << c.p1.y << ") to (" << c.p2.x << ", " << c.p2.y
                                      << ") about (" << c.o.x << ", " << c.o.y << ")");
    EXPECT_EQ(MathSugar::Angle360(c.p1, c.p2, c.o), c.expected);
  }
  // The true angle is about 0.00000006 degrees short of 360, far less than the spacing of floats
  // there, so a plain conversion to float would round up to 360 itself.
  const float hair = MathSugar::Angle360({1, 0}, {1, -1e-9f});
  EXPECT_GE(hair, 0.0f);
  EXPECT_LT(hair, 360.0f);
}

TEST(MathSugarTest, RangesAndClamps) {
  EXPECT_FLOAT_EQ(MathSugar::FactorRange(0, 2, 5), 5.0f);
  // Factor 0 gives the larger bound, 5, and factor 1 adds the width of the range, 5 + 3 = 8. The
  // order of the bounds does not matter, as the next case shows.
  EXPECT_FLOAT_EQ(MathSugar::FactorRange(1, 2, 5), 8.0f);
  EXPECT_FLOAT_EQ(MathSugar::FactorRange(1, 5, 2), 8.0f);
  EXPECT_FLOAT_EQ(MathSugar::Clamp(7.0f, Vector2(0, 5)), 5.0f);
  EXPECT_EQ(MathSugar::Clamp(-3, 0, 5), 0);
  // The second vector limits the size of each component and the sign is kept: -5 against 2 becomes
  // -2, and 0.5 is already within 3.
  EXPECT_EQ(MathSugar::SignedClamp(Vector3(5, -5, 0.5f), Vector3(1, 2, 3)), Vector3(1, -2, 0.5f));
  EXPECT_TRUE(MathSugar::Between(2, 2, 3));
}

TEST(MathSugarTest, ClosestPrefersTheEarlierOnATie) {
  TestWorld world;
  auto& from = world.Create("from").GetTransform();
  auto& a = world.Create("a").GetTransform();
  auto& b = world.Create("b").GetTransform();
  auto& far = world.Create("far").GetTransform();
  a.SetPosition({1, 0, 0});
  b.SetPosition({-1, 0, 0});
  far.SetPosition({9, 0, 0});
  // Both a and b are one unit from the origin, so the order in the list decides and a wins. The
  // farther entry in front shows that the first element is not simply returned.
  EXPECT_EQ(MathSugar::Closest(from, std::vector<Transform*>{&far, &a, &b}), &a);
  EXPECT_EQ(MathSugar::Closest(from, std::vector<Transform*>{}), nullptr);
  // The x values 1, -1 and 9 add up to 9, and a third of that is 3.
  EXPECT_EQ(MathSugar::AveragePosition({&a, &b, &far}), Vector3(3, 0, 0));
}

TEST(EnumerableSugarTest, EmptinessAndItsFailures) {
  TestWorld world;
  Entity* e = &world.Create("e");
  // An array whose first slot is null counts as empty even though the second slot is filled, so
  // the random pick below throws for it as well.
  const std::array<Entity*, 2> firstMissing{nullptr, e};
  EXPECT_TRUE(EnumerableSugar::IsNullOrEmpty(firstMissing));
  EXPECT_TRUE(EnumerableSugar::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_FALSE(EnumerableSugar::IsNullOrEmpty(std::vector<int>{0}));
  try {
    EnumerableSugar::GetRandomElement(std::vector<int>{});
    // Reached only if the call did not throw; FAIL records the failure and returns from the test.
    FAIL();
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "You trying to get random element from null or empty list!");
  }
  try {
    EnumerableSugar::GetRandomElement(firstMissing);
    FAIL();
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "You trying to get random element from null or empty array!");
  }
  const std::vector<Entity*> list{nullptr, e, e};
  // The entry occurs twice, and the index of the first occurrence is the one returned.
  EXPECT_EQ(EnumerableSugar::IndexOf(list, e), 1);
  EXPECT_EQ(EnumerableSugar::IndexOf(std::vector<int>{3, 4}, 5), -1);
  const std::vector<int> ordered{1, 2, 3, 4, 5, 6};
  auto shuffled = EnumerableSugar::Shuffle(ordered);
  // The shuffled order is random, so sorting the copy checks only that no element was lost, added
  // or changed.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, ordered);
}

TEST(Vector3ClassSugarTest, WritesOneComponentOfTheLiveVector) {
  TestWorld world;
  auto& t = world.Create("t").GetTransform();
  t.SetPosition({1, 2, 3});
  // The returned object stays tied to the transform instead of holding a snapshot: the read after
  // the second SetPosition sees 4, not 1.
  auto p = Vector3ClassSugar::Position(&t);
  p.y(7);
  EXPECT_EQ(t.GetPosition(), Vector3(1, 7, 3));
  t.SetPosition({4, 5, 6});
  EXPECT_EQ(p.x(), 4.0f);
  EXPECT_THROW(Vector3ClassSugar::Position(nullptr), Vector3ClassSugar::MissingReference);
  // From here on t refers to a destroyed transform, so only p may be used; it notices the loss and
  // throws.
  world.engine.DestroyNow(t.GetEntity());
  EXPECT_THROW(p.x(), Vector3ClassSugar::MissingReference);
}

TEST(TransformSugarTest, ChildrenAndClearing) {
  TestWorld world;
  auto& parent = world.Create("parent");
  world.Create("a", parent);
  auto& b = world.Create("b", parent);
  EXPECT_EQ(TransformSugar::GetLastChild(parent.GetTransform()), &b.GetTransform());
  EXPECT_EQ(TransformSugar::GetChildTransforms(parent.GetTransform()).size(), 2u);
  // The Ref turns false once its entity is destroyed, which lets the test observe this without
  // touching b again.
  Ref<Entity> kept(&b);
  TransformSugar::ClearChildren(parent.GetTransform());
  EXPECT_FALSE(kept);  // at once, not at the end of the frame
  EXPECT_EQ(TransformSugar::GetLastChild(parent.GetTransform()), nullptr);
}

TEST(RangeCurveTest, FactorScalesInputInsideAndOutputOutside) {
  RangeCurve rc;
  rc.factor = 2.0f;
  // The bounds are given high end first and still act as 0 to 10: an input of 10 sits at position
  // 1, and times the factor 2 it reads the curve at 2.
  rc.range = Vector2(10.0f, 0.0f);
  rc.curve = AnimationCurve::Linear(0, 0, 4, 4);  // the identity up to 4
  EXPECT_NEAR(rc.Compute(10.0f), 2.0f, 1e-5f);    // the curve at 2
  EXPECT_NEAR(rc.Compute(10.5f), 2.0f, 1e-5f);    // twice the curve at 1
  EXPECT_NEAR(rc.Compute(5.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(rc.Compute(-1.0f), 0.0f, 1e-5f);
}

// Designers set the curve in files with the factor and the range; keys come in time order however they
// are written, and a written record reads back the same.
TEST(RangeCurveTest, ComesFromAFileCurveIncluded) {
  pelorin::testing::ScratchResources files;
  // The keys are written with the later one first on purpose, so the checks on front() below show
  // that reading sorts them by time.
  files.Write("settings/Ramp.json", R"({"factor": 2, "range": [0, 10],
    "curve": {"keys": [{"time": 4, "value": 4, "inTangent": 1}, {"time": 0, "value": 0, "outTangent": 1}]}})");
  RangeCurve read;
  std::vector<ContentProblem> problems;
  ASSERT_TRUE(ReadDataAssetFile(DataAssetPath("Ramp"), &read, TypeInfoOf<RangeCurve>(), problems));
  ASSERT_TRUE(problems.empty()) << problems.front().ToString();
  ASSERT_EQ(read.curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(read.curve.Keys().front().time, 0.0f);
  EXPECT_NEAR(read.Compute(5.0f), 1.0f, 1e-5f);   // the identity at 0.5 x 2
  EXPECT_NEAR(read.Compute(11.0f), 2.0f, 1e-5f);  // twice the curve at 1
  EXPECT_NEAR(read.Compute(10.0f), 2.0f, 1e-5f);  // the curve at 2

  WriteDataAssetFile(DataAssetPath("Copy"), &read, TypeInfoOf<RangeCurve>());
  RangeCurve copy;
  ASSERT_TRUE(ReadDataAssetFile(DataAssetPath("Copy"), &copy, TypeInfoOf<RangeCurve>(), problems));
  ASSERT_TRUE(problems.empty()) << problems.front().ToString();
  // The inputs cover below the range, two points inside it and above it, so both ways of applying
  // the factor are compared.
  for (float v : {-1.0f, 2.5f, 7.0f, 12.0f}) EXPECT_FLOAT_EQ(copy.Compute(v), read.Compute(v)) << v;
}

}  // namespace
}  // namespace pelorin::testing
