/*
 * Checks labels that follow a trackable value: the text they draw, when they punch, how they count
 * up, and what happens when they are disabled, rebound or left without a value. Each test puts its
 * label together on an inactive entity and then activates it, since enabling is what binds the
 * label to its value and draws it for the first time. After that, a write to the value reaches the
 * label during the write itself, while punches and count-ups need the world's clock to be advanced
 * by hand. The money tests share one fixture, whose amount lives in the database behind the facade
 * and not in the label.
 */
#include "ui/TrackableValueUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "UiTestWorld.h"
#include "core/GameProgressionDatabase.h"
#include "core/Level.h"
#include "engine/core/Failure.h"
#include "framework/CommonLazyFacade.h"
#include "support/Testing.h"
#include "ui/LevelMultiplierLabel.h"
#include "ui/LevelRewardLabel.h"
#include "ui/MoneyLabel.h"

namespace pelorin::testing {
namespace {

/// A label of text values, to show that only numbers count up.
class WordLabel : public TrackableValueUI<std::string> {
 public:
  TrackableValue<std::string> word{"first"};

 protected:
  // Handing out its own member makes the label its own source, so the test needs neither a
  // database nor a level.
  TrackableValue<std::string>* FindTrackable() override { return &word; }
};

class MoneyLabelTest : public ::testing::Test {
 protected:
  // Declaration order matters here: hud and icon are created from world, and label is added to
  // hud, so each initialiser relies on the members above it.
  UiTestWorld world;
  Entity& hud = world.Dormant("Money");
  Entity& icon = world.Create("Coin");
  MoneyLabel& label = hud.AddComponent<MoneyLabel>();

  void SetUp() override {
    // The icon rests at 2 while the label rests at 1, so a punch that wrongly took 1 as the icon's
    // rest would show up as a swing.
    icon.GetTransform().SetLocalScale(Vector3(2.0f));
    label._label = &UiTestWorld::TextOf(hud);
    label._icon = &icon.GetTransform();
    label._punchMode = PunchMode::Label;
    Money().Value();  // the first read takes the stored amount; writes come after it
  }
  // Looked up on each call and never kept, because one test destroys the database and a stored
  // reference would then dangle.
  TrackableValue<float>& Money() { return CommonLazyFacade::_db()->Money; }
  std::string Shown() { return UiTestWorld::TextOf(hud).GetText(); }
  float LabelScale() { return hud.GetTransform().GetLocalScale().x; }
  float IconScale() { return icon.GetTransform().GetLocalScale().x; }
  // There is no tween before the first punch, so the pointer is tested before the tween is asked
  // whether it is still running.
  bool Punching() { return label.PunchTween() && label.PunchTween()->IsActive(); }
  /// The largest distance of the label's and the icon's scales from their rests over some frames.
  std::pair<float, float> Swings(double seconds, float iconRest = 2.0f) {
    // Samples once after each frame and keeps the largest absolute offset, so the direction of a
    // swing does not matter. A peak between two frames is missed, which is why callers compare
    // with a low bound such as 0.05 and not with an exact strength.
    std::pair<float, float> most{0.0f, 0.0f};
    for (double t = 0.0; t < seconds; t += TestWorld::kFrame) {
      world.Frame();
      most.first = std::max(most.first, std::abs(LabelScale() - 1.0f));
      most.second = std::max(most.second, std::abs(IconScale() - iconRest));
    }
    return most;
  }
};

TEST_F(MoneyLabelTest, ShowsTheMoneyAtOnceAndPunchesOnlyOnLaterChanges) {
  Money().Value(40.0f);
  hud.SetActive(true);
  EXPECT_EQ(Shown(), "40$");
  EXPECT_FALSE(label.PunchTween()) << "the first draw never punches";

  world.RunFor(0.05);
  Money().Value(45.0f);
  EXPECT_EQ(Shown(), "45$");
  EXPECT_FALSE(label.PunchTween()) << "still within 0.1 s of enabling";

  // This brings the label to about 0.15 s after enabling, past the 0.1 s in which changes are
  // drawn without a punch.
  world.RunFor(0.1);
  Money().Value(60.0f);
  EXPECT_EQ(Shown(), "60$");
  ASSERT_TRUE(Punching());
  const auto [labelSwing, iconSwing] = Swings(0.2);
  EXPECT_GT(labelSwing, 0.05f) << "the label swings";
  EXPECT_FLOAT_EQ(iconSwing, 0.0f) << "Label mode leaves the icon alone";
  world.RunFor(1.0);
  EXPECT_NEAR(LabelScale(), 1.0f, 1e-4f);
}

TEST_F(MoneyLabelTest, WholeNumbersTiesToEvenWithOrWithoutDollar) {
  // The pair 2.5 and 3.5 pins the rounding down: ties to even give 2 and 4, while rounding halves
  // up would give 3 and 4, and cutting off the fraction 2 and 3.
  struct Case {
    float money;
    bool dollar;
    const char* shown;
  } cases[] = {{2.5f, true, "2$"}, {3.5f, true, "4$"}, {2.4f, true, "2$"},
               {0.0f, true, "0$"}, {7.6f, false, "8"}, {1234.0f, false, "1234"}};
  for (const Case& c : cases) {
    // The label is off while the postfix flag and the amount change, so the draw on activation
    // uses both new values together.
    hud.SetActive(false);
    label._useDollarPostfix = c.dollar;
    Money().Value(c.money);
    hud.SetActive(true);
    EXPECT_EQ(Shown(), c.shown) << c.money;
  }
}

TEST_F(MoneyLabelTest, CountsUpFromZeroInDigitsOnlyAndPunchesAtTheEnd) {
  Money().Value(100.0f);
  label._numericAnimationDuration = 1.0f;
  label._numericAnimationDelay = -3.0f;  // counts as none
  hud.SetActive(true);
  world.RunFor(0.5);
  const int midway = std::stoi(Shown());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100);
  // std::stoi stops quietly at the first character that is no digit, so "50$" would also parse as
  // 50; the missing dollar needs this check of its own.
  EXPECT_EQ(Shown().find('$'), std::string::npos);
  EXPECT_FALSE(label.PunchTween());
  world.RunFor(0.6);
  EXPECT_EQ(Shown(), "100") << "digits only, also at the end";
  EXPECT_TRUE(Punching()) << "the end of a count-up punches";
}

TEST_F(MoneyLabelTest, ASecondCountStartsFromTheEarlierTargetAndBothPunch) {
  Money().Value(100.0f);
  label._numericAnimationDuration = 1.0f;
  hud.SetActive(true);
  // With a 1 s duration the first count runs from 0 to 100 over 0 to 1 s, and the second from 100
  // to 200 over 0.5 to 1.5 s. The checks below fall at 1.1 s, when just the first has ended, and
  // at 1.6 s, when both have.
  world.RunFor(0.5);
  Money().Value(200.0f);
  EXPECT_FLOAT_EQ(label.LastDesired(), 200.0f);
  world.RunFor(0.6);  // the first count has ended; the second is halfway
  ASSERT_TRUE(Punching()) << "the first count was not stopped and punched";
  // Kept for comparing addresses alone and never dereferenced, since the label may let go of this
  // tween when the next punch begins.
  const Tween* first = label.PunchTween().get();
  const int shown = std::stoi(Shown());
  EXPECT_GT(shown, 100) << "the second count runs from 100";
  EXPECT_LT(shown, 200);
  world.RunFor(0.5);
  EXPECT_EQ(Shown(), "200");
  ASSERT_TRUE(Punching());
  EXPECT_NE(label.PunchTween().get(), first) << "the second count punched again";
}

TEST_F(MoneyLabelTest, EnablingAgainCountsOnFromTheLastTarget) {
  Money().Value(50.0f);
  label._numericAnimationDuration = 0.5f;
  hud.SetActive(true);
  world.RunFor(0.6);
  hud.SetActive(false);
  Money().Value(80.0f);
  EXPECT_EQ(Shown(), "50") << "a disabled label does not follow";
  hud.SetActive(true);
  // Only 0.1 s of the 0.5 s count has passed, so a count that began again at zero could still be
  // below 50, while one that goes on from the last target cannot.
  world.RunFor(0.1);
  const int shown = std::stoi(Shown());
  EXPECT_GE(shown, 50);
  EXPECT_LT(shown, 80);
  world.RunFor(0.5);
  EXPECT_EQ(Shown(), "80");
}

TEST_F(MoneyLabelTest, PunchModesChooseTheTarget) {
  struct Case {
    PunchMode mode;
    bool withIcon;
    bool labelSwings;
    bool iconSwings;
  } cases[] = {{PunchMode::Icon, true, false, true},  {PunchMode::Label, true, true, false},
               {PunchMode::Both, true, true, false},  {PunchMode::Both, false, true, false},
               {PunchMode::None, true, false, false}, {PunchMode::Icon, false, false, false}};
  for (const Case& c : cases) {
    hud.SetActive(false);
    label._punchMode = c.mode;
    label._icon = c.withIcon ? &icon.GetTransform() : nullptr;
    hud.SetActive(true);
    // Waits out the 0.1 s after enabling, or the change below would be drawn without a punch in
    // every mode.
    world.RunFor(0.2);
    icon.GetTransform().SetLocalScale(Vector3(3.0f));  // knocked off its rest scale
    Money().Value(Money().Value() + 10.0f);
    // Picks the scale from which the icon's swing is measured. Icon and Both put an existing icon
    // back to 2 when they punch; otherwise it stays at 3. Measuring an untouched icon from 2 would
    // report a swing of 1.
    const bool reset = c.withIcon && (c.mode == PunchMode::Icon || c.mode == PunchMode::Both);
    const auto [labelSwing, iconSwing] = Swings(0.2, reset ? 2.0f : 3.0f);
    const auto name = std::to_string(static_cast<int>(c.mode)) + (c.withIcon ? " icon" : " no icon");
    EXPECT_EQ(labelSwing > 0.05f, c.labelSwings) << name;
    EXPECT_EQ(iconSwing > 0.05f, c.iconSwings) << name << (reset ? ": swings from its rest" : ": untouched");
    // The punch has to run out before the scale is restored, or its remaining frames could
    // overwrite the 2 and disturb the next case.
    world.RunFor(1.0);
    icon.GetTransform().SetLocalScale(Vector3(2.0f));
  }
}

TEST_F(MoneyLabelTest, NoneNeverPunchesNotEvenAtTheEndOfACount) {
  label._punchMode = PunchMode::None;
  label._numericAnimationDuration = 0.3f;
  Money().Value(10.0f);
  hud.SetActive(true);
  world.RunFor(0.5);
  Money().Value(20.0f);
  world.RunFor(0.5);
  EXPECT_EQ(Shown(), "20");
  EXPECT_FALSE(label.PunchTween());
  EXPECT_FLOAT_EQ(LabelScale(), 1.0f);
}

TEST_F(MoneyLabelTest, OutlivesTheDatabaseAndStopsCountingWhenDestroyed) {
  label._numericAnimationDuration = 1.0f;
  Money().Value(30.0f);
  hud.SetActive(true);
  // Stops 0.2 s into a 1 s count, so a count-up is still in flight when the database is destroyed.
  world.RunFor(0.2);
  Entity& dbEntity = CommonLazyFacade::_db()->GetEntity();
  world.GetEngine().DestroyNow(dbEntity);
  hud.SetActive(false);  // lets go of a value whose owner is gone
  hud.SetActive(true);   // binds to a database made anew
  world.RunFor(0.2);
  world.GetEngine().DestroyNow(hud);
  world.RunFor(1.5);  // the count-up and its punch find no label
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "failed"));
}

TEST(TrackableValueUITest, OnlyNumbersCountUp) {
  UiTestWorld world;
  Entity& e = world.Dormant("Word");
  auto& label = e.AddComponent<WordLabel>();
  label._label = &UiTestWorld::TextOf(e);
  e.SetActive(true);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "first");
  // Set only after activation, so that the first draw above shows the text at once and the later
  // change is the one that asks for a count-up.
  label._numericAnimationDuration = 1.0f;
  try {
    label.word.Value("second");
    // FAIL returns from the test and throws nothing, so the handler below sees only what the write
    // itself throws.
    FAIL() << "a text value cannot count up";
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), WordLabel::kNotNumeric);
  }
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "first");
}

TEST(LevelMultiplierLabelTest, ShowsTheFactorAfterAnX) {
  UiTestWorld world;
  // The level has to exist before the label is enabled, because that is when the label looks for
  // its multiplier.
  auto& level = world.Create("Level").AddComponent<Level>();
  Entity& e = world.Dormant("Multiplier");
  auto& label = e.AddComponent<LevelMultiplierLabel>();
  label._label = &UiTestWorld::TextOf(e);
  e.SetActive(true);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "x1");
  const std::pair<float, const char*> cases[] = {{1.5f, "x1.5"}, {2.0f, "x2"}, {0.25f, "x0.25"}};
  for (const auto& [factor, shown] : cases) {
    level.RewardMultiplier.Value(factor);
    EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), shown);
  }
}

TEST(LevelMultiplierLabelTest, WithoutALevelLogsAndShowsNothing) {
  UiTestWorld world;
  Entity& e = world.Dormant("Multiplier");
  auto& label = e.AddComponent<LevelMultiplierLabel>();
  label._label = &UiTestWorld::TextOf(e);
  e.SetActive(true);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, LevelMultiplierLabel::kNoValue));
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "");
}

TEST(LevelRewardLabelTest, ShowsTheRewardOfTheMomentItWasEnabled) {
  UiTestWorld world;
  CoreSettings& settings = *CoreSettings::Instance();
  // A copy and not a second reference: the settings are changed in place, and UiTestWorld resets
  // only the tween presets, so the last line must put these back. The checks in between use
  // EXPECT, which carries on after a failure, so a failed one does not skip the restore.
  const CoreSettings saved = settings;
  settings.winReward._startOffset = 25.0f;
  auto& level = world.Create("Level").AddComponent<Level>();
  Entity& e = world.Dormant("Reward");
  auto& label = e.AddComponent<LevelRewardLabel>();
  label._label = &UiTestWorld::TextOf(e);
  label._preText = "+";
  e.SetActive(true);
  // Worked out from the level before the multiplier changes and kept as a string, so it stays the
  // reward at enabling whatever the reward formula is.
  const std::string atEnable = "+" + std::to_string(QMath::Round(level.Reward()));
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), atEnable);
  level.RewardMultiplier.Value(3.0f);
  world.RunFor(0.2);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), atEnable) << "later multipliers are not followed";
  e.SetActive(false);
  e.SetActive(true);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "+" + std::to_string(QMath::Round(level.Reward())))
      << "enabled again, it takes the reward of that moment";
  settings = saved;
}

}  // namespace
}  // namespace pelorin::testing
