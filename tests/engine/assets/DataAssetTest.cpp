/*
 * Checks how data assets, JSON files under settings/, become typed records and how a record is
 * written out and read back. The tests put their files into a scratch content folder, load by bare
 * name and compare fields. An asset that can't be found gives null, while one that is found but
 * wrong throws a ContentFailure whose problems carry file, line, JSON pointer and message, so
 * callers meet two separate outcomes.
 */
#include "engine/assets/DataAsset.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/assets/ContentFailure.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(DataAssetTest, LoadsFieldsAndKeepsDefaultsForTheRest) {
  ContentScratch files;
  files.Write("settings/TestSettings.json", R"({"title": "Core", "mood": "Angry", "range": [2, 4], "list": [1, 2],
    "stats": {"hp": 3, "parts": [{"hp": 1}]}})");
  const auto settings = LoadDataAsset<TestSettings>("TestSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->title, "Core");
  EXPECT_EQ(settings->count, 1);  // not in the file
  EXPECT_EQ(settings->mood, Mood::Angry);
  EXPECT_EQ(settings->range, (FloatRange{2, 4}));
  EXPECT_EQ(settings->list, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(settings->stats.parts.size(), 1u);
  EXPECT_EQ(settings->stats.parts[0].hp, 1);
}

TEST(DataAssetTest, MissingAssetIsNull) {
  ContentScratch files;
  files.Write("Secret.json", R"({"title": "outside"})");
  EXPECT_EQ(LoadDataAsset<TestSettings>("Nothing"), nullptr);
  // This file does exist, one folder above settings/, so null here means that a name can't climb
  // out of the folder.
  EXPECT_EQ(LoadDataAsset<TestSettings>("../Secret"), nullptr);
  EXPECT_EQ(Load(AssetRef<TestSettings>()), nullptr);
}

TEST(DataAssetTest, ProblemsNameTheFileTheLineAndTheField) {
  ContentScratch files;
  const std::string text = "{\n  \"title\": \"ok\",\n  \"bogus\": 1,\n  \"count\": \"many\"\n}";
  files.Write("settings/Wrong.json", text);
  try {
    LoadDataAsset<TestSettings>("Wrong");
    FAIL();
  } catch (const ContentFailure& failure) {
    ASSERT_EQ(failure.Problems().size(), 2u);
    const ContentProblem& unknown = failure.Problems()[0];
    EXPECT_EQ(unknown.file, (files.Root() / "settings" / "Wrong.json").string());
    EXPECT_EQ(unknown.line, 3);
    EXPECT_EQ(unknown.path, "/bogus");
    EXPECT_EQ(unknown.message, "unknown field 'bogus' of Tests.TestSettings");
    EXPECT_EQ(failure.Problems()[1].line, 4);
    EXPECT_EQ(failure.Problems()[1].path, "/count");
  }
  // An object shaped like an entity reference is no text for the title, so the load throws
  // although hp beside it is fine.
  files.Write("settings/Refs.json", R"({"stats": {"hp": 1}, "title": {"entity": 1}})");
  EXPECT_THROW(LoadDataAsset<TestSettings>("Refs"), ContentFailure);
}

TEST(DataAssetTest, MalformedFilesFailNamingTheFile) {
  ContentScratch files;
  for (const MalformedValue& bad : MalformedValues()) {
    files.Write("settings/Bad.json", FileWith(bad, "{\"title\": \"ok\",\n \"count\": ", "}"));
    try {
      LoadDataAsset<TestSettings>("Bad");
      ADD_FAILURE() << "loaded an asset " << bad.what;
    } catch (const ContentFailure& failure) {
      ASSERT_EQ(failure.Problems().size(), 1u) << bad.what;
      const ContentProblem& problem = failure.Problems().front();
      EXPECT_EQ(problem.file, (files.Root() / "settings" / "Bad.json").string()) << bad.what;
      EXPECT_EQ(problem.line, 2) << bad.what;
      EXPECT_NE(problem.message.find(bad.message), std::string::npos) << bad.what << ": " << problem.message;
    }
  }
}

TEST(DataAssetTest, WrittenAssetsReadBack) {
  ContentScratch files;
  TestSettings original;
  original.title = "saved";
  original.mood = Mood::Sleepy;
  // The braces fill hp, speed and parts in that order: one part with hp 4, speed 0.5 and no parts
  // of its own.
  original.stats.parts = {{4, 0.5f, {}}};
  WriteDataAssetFile(DataAssetPath("Saved"), &original, TypeInfoOf<TestSettings>());
  const auto loaded = LoadDataAsset<TestSettings>("Saved");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->title, "saved");
  EXPECT_EQ(loaded->mood, Mood::Sleepy);
  ASSERT_EQ(loaded->stats.parts.size(), 1u);
  EXPECT_EQ(loaded->stats.parts[0].speed, 0.5f);
}

}  // namespace
