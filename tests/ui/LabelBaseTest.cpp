/*
 * Checks how often labels redraw and what they write into their Text. The tests set a label up on
 * an inactive entity and only then activate it, so that the first draw already sees the fields.
 * CountingLabel makes the redraw schedule of LabelBase countable; the other tests run the game's
 * own labels and read the shown text after some frames or seconds.
 */
#include "ui/LabelBase.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTestWorld.h"
#include "core/GameProgressionDatabase.h"
#include "framework/CommonLazyFacade.h"
#include "framework/EnumerableSugar.h"
#include "support/Testing.h"
#include "ui/FPSLabel.h"
#include "ui/LevelLabel.h"
#include "ui/RandomPhraseLabel.h"

namespace pelorin::testing {
namespace {

/// Counts its redraws; its rates are set by the test.
class CountingLabel : public LabelBase {
 public:
  // Below zero redraws on every tick, zero draws once, and above zero is the time in seconds
  // between redraws.
  float rate = -1.0f;
  float start = 0.0f;
  int draws = 0;
  float UpdateRate() const override { return rate; }
  float StartRate() const override { return start; }

 protected:
  std::string GetText() override { return std::to_string(++draws); }
};

// Expects e to carry a Text and to be inactive still, so that the caller can set further fields
// before the first draw.
template <class L>
L& AddLabel(Entity& e) {
  auto& label = e.AddComponent<L>();
  label._label = &UiTestWorld::TextOf(e);
  return label;
}

TEST(LabelBaseTest, RedrawsEveryTickOnceOrAtItsRate) {
  struct Case {
    float rate;
    float start;
    int draws;  // over one second at 60 frames a second
  } cases[] = {{-1.0f, 0.0f, 61}, {0.0f, 0.0f, 1}, {0.5f, 0.2f, 3}, {0.25f, 0.0f, 5}, {999.0f, 0.1f, 2}};
  // The draw at the start comes on top of the schedule: 60 ticks make 61 draws, and a rate of 0.5
  // from 0.2 draws at the start, at 0.2 and at 0.7, which makes 3. A rate of 999 leaves the start
  // and the one draw at 0.1.
  for (const Case& c : cases) {
    UiTestWorld world;
    Entity& e = world.Dormant("Label");
    auto& label = AddLabel<CountingLabel>(e);
    label.rate = c.rate;
    label.start = c.start;
    label._preText = "#";
    e.SetActive(true);
    world.Frames(60);
    EXPECT_EQ(label.draws, c.draws) << c.rate << " from " << c.start;
    EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "#" + std::to_string(label.draws)) << c.rate;
  }
}

TEST(LevelLabelTest, ShowsTheNextLevelAtStartAndAgainAfterATenthOfASecond) {
  UiTestWorld world;
  // The label shows one more than the levels passed, so 4 reads as 5.
  CommonLazyFacade::_db()->PassedLevels.Value(4);
  Entity& e = world.Dormant("Level");
  auto& label = AddLabel<LevelLabel>(e);
  label._preText = "Level ";
  e.SetActive(true);
  world.Frame();
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "Level 5");
  CommonLazyFacade::_db()->PassedLevels.Value(5);
  // One frame and 0.05 s come to about 0.07 s, short of the tenth; the next 0.1 s goes past it.
  world.RunFor(0.05);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "Level 5");
  world.RunFor(0.1);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "Level 6");
  CommonLazyFacade::_db()->PassedLevels.Value(6);
  world.RunFor(5.0);
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "Level 6") << "the next redraw is 999 s away";
}

TEST(FPSLabelTest, ShowsOneOverTheScaledFrameTime) {
  struct Case {
    float frame;
    float timeScale;
    const char* shown;
  } cases[] = {{1.0f / 60, 1.0f, "60"}, {1.0f / 30, 1.0f, "30"}, {1.0f / 60, 0.5f, "120"}};
  // In the third case a frame of 1/60 s at half speed moves the game by 1/120 s, hence 120.
  for (const Case& c : cases) {
    UiTestWorld world;
    world.GetEngine().GetTime().SetTimeScale(c.timeScale);
    Entity& e = world.Dormant("Fps");
    AddLabel<FPSLabel>(e);
    e.SetActive(true);
    world.Frames(40, c.frame);
    EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), c.shown) << c.shown;
  }
}

TEST(FPSLabelTest, APausedGameKeepsTheLastFigure) {
  UiTestWorld world;
  Entity& e = world.Dormant("Fps");
  auto& label = AddLabel<FPSLabel>(e);
  e.SetActive(true);
  world.Frames(30);
  ASSERT_EQ(UiTestWorld::TextOf(e).GetText(), "60");
  // The scaled frame time is now zero, and one over zero gives no figure to show.
  world.GetEngine().GetTime().SetTimeScale(0.0f);
  world.Frames(30);
  label.Redraw();  // game time stands still, so force the draw a rate would make
  EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "60");
}

TEST(RandomPhraseLabelTest, ShowsOneOfItsPhrases) {
  UiTestWorld world;
  Entity& e = world.Dormant("Phrase");
  auto& label = e.AddComponent<RandomPhraseLabel>();
  label._phrases = {"Nice!", "Great!", "Awesome!"};
  e.SetActive(true);
  world.Frame();
  const std::string shown = UiTestWorld::TextOf(e).GetText();
  EXPECT_TRUE(shown == "Nice!" || shown == "Great!" || shown == "Awesome!") << shown;
}

TEST(RandomPhraseLabelTest, FailsWithoutATextOrWithoutPhrases) {
  struct Case {
    bool withText;
    std::vector<std::string> phrases;
    const char* message;
  } cases[] = {{false, {"Nice!"}, RandomPhraseLabel::kNoText}, {true, {}, EnumerableSugar::kEmptyListMessage}};
  for (const Case& c : cases) {
    UiTestWorld world;
    // Create rather than Dormant, because a dormant entity comes with a Text and the first case
    // must have none.
    Entity& e = world.Create("Phrase");
    e.SetActive(false);
    if (c.withText) e.AddComponent<Text>().SetText("before");
    e.AddComponent<RandomPhraseLabel>()._phrases = c.phrases;
    e.SetActive(true);
    world.Frame();
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.message)) << c.message;
    if (c.withText) {
      EXPECT_EQ(UiTestWorld::TextOf(e).GetText(), "before");
    }
  }
}

}  // namespace
}  // namespace pelorin::testing
