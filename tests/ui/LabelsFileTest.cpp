/*
 * Loads a top bar of labels from scene text and checks it in two steps. While the bar is still
 * inactive, the fields and references are compared with what the file wrote; then the bar is
 * activated and the texts the labels draw are read. The second step shows that the loaded fields
 * reach the screen, such as a prefix in front of a figure.
 */
#include <gtest/gtest.h>

#include "support/ComponentFileTest.h"
#include "support/Testing.h"
#include "ui/FPSLabel.h"
#include "ui/LevelLabel.h"
#include "ui/LevelMultiplierLabel.h"
#include "ui/LevelRewardLabel.h"
#include "ui/MoneyLabel.h"
#include "ui/RandomPhraseLabel.h"

namespace pelorin::testing {
namespace {

// A level's top bar as a designer writes it: money beside its coin, the level, the reward, its
// multiplier, a frame rate and a cheer.
constexpr const char* kScene = R"({"entities": [
  {"name": "Hud", "active": false, "children": [
     {"name": "Coin"},
     {"name": "Money", "components": [
        {"type": "Pelorin.Text"},
        {"type": "Qorra.UI.MoneyLabel", "fields": {"_label": "Hud/Money", "_icon": "Hud/Coin", "_punchMode": "Both",
                                                   "_numericAnimationDuration": 0.5, "_numericAnimationDelay": 0.2,
                                                   "_useDollarPostfix": false}}]},
     {"name": "Level", "components": [
        {"type": "Pelorin.Text"},
        {"type": "Qorra.UI.LevelLabel", "fields": {"_label": "Hud/Level", "_preText": "LEVEL "}}]},
     {"name": "Reward", "components": [
        {"type": "Pelorin.Text"},
        {"type": "Qorra.UI.LevelRewardLabel", "fields": {"_label": "Hud/Reward", "_preText": "+", "_punchMode": "None"}}]},
     {"name": "Multiplier", "components": [
        {"type": "Pelorin.Text"}, {"type": "Qorra.LevelMultiplierLabel", "fields": {"_label": "Hud/Multiplier"}}]},
     {"name": "Fps", "components": [
        {"type": "Pelorin.Text"}, {"type": "Qorra.UI.FPSLabel", "fields": {"_label": "Hud/Fps", "_preText": "FPS "}}]},
     {"name": "Cheer", "components": [
        {"type": "Pelorin.Text"}, {"type": "Qorra.UI.RandomPhraseLabel", "fields": {"_phrases": ["Nice!"]}}]}]}
]})";

class LabelsFileTest : public ComponentFileTest {};

TEST_F(LabelsFileTest, LoadsEveryLabelByItsFieldNames) {
  Load(kScene);
  const auto& money = Get<MoneyLabel>("Hud/Money");
  // _label and _icon are both written as plain paths; the field's type decides whether the Text or
  // the Transform of that entity is taken.
  EXPECT_EQ(money._label.Get(), &Get<Text>("Hud/Money"));
  EXPECT_EQ(money._icon.Get(), &Find("Hud/Coin").GetTransform());
  EXPECT_EQ(money._punchMode, PunchMode::Both);
  EXPECT_FLOAT_EQ(money._numericAnimationDuration, 0.5f);
  EXPECT_FLOAT_EQ(money._numericAnimationDelay, 0.2f);
  EXPECT_FALSE(money._useDollarPostfix);
  EXPECT_EQ(Get<LevelRewardLabel>("Hud/Reward")._punchMode, PunchMode::None);
  EXPECT_EQ(Get<RandomPhraseLabel>("Hud/Cheer")._phrases, std::vector<std::string>{"Nice!"});

  // The file leaves Hud inactive, so its labels start here, with their fields already in place.
  Find("Hud").SetActive(true);
  world->Frames(2);
  // With no level passed yet, the next one is 1.
  EXPECT_EQ(Get<Text>("Hud/Level").GetText(), "LEVEL 1");
  EXPECT_EQ(Get<Text>("Hud/Fps").GetText(), "FPS 60");
  // A list of one phrase makes the random pick certain.
  EXPECT_EQ(Get<Text>("Hud/Cheer").GetText(), "Nice!");
  // The count waits 0.2 s and runs for 0.5 s, so it is over after 0.7 s and one second covers it.
  world->RunFor(1.0);
  EXPECT_EQ(Get<Text>("Hud/Money").GetText(), "0") << "counted up to the money, digits only";
}

}  // namespace
}  // namespace pelorin::testing
