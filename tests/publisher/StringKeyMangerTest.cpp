/*
 * Checks how string keys are written to JSON files, read back, cached and kept out of logs. A
 * dictionary becomes a JSON object whose text is stored as one JSON string, so reading parses
 * twice and can fail at either level. A write raises isUndateStringKey, and the next
 * DynamicStringsKey::Instance() reads the file again and lowers it, whereas
 * SettingStringsKey::Instance() reads on every access. The manager and these caches are shared by
 * the whole program, so the fixture redirects and resets them around each of its tests.
 */
#include "publisher/StringKeyManger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/routine/RoutineRunner.h"
#include "publisher/DynamicStringsKey.h"
#include "publisher/SettingStringsKey.h"
#include "publisher/StringKeySecrets.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, without newline translation. A file that can't be opened gives an
// empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at lines of every level, which matters when proving that a secret was logged nowhere.
bool AnyLineContains(const TestWorld& world, const std::string& fragment) {
  for (const LogLine& line : world.log.Lines())
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

// The manager is one object for the program: each test points it at a scratch data folder whose
// "Resources" folder is the resource folder, as in the editor's layout, and puts it back afterwards.
class StringKeyMangerTest : public ::testing::Test {
 protected:
  // The old data folder is saved in the initializer list, before the body redirects the manager.
  // This relies on manager being declared ahead of previousData, since members are initialized in
  // declaration order.
  StringKeyMangerTest() : manager(StringKeyManger::Instance()), previousData(manager.DataDirectory()) {
    manager.SetDataDirectory(scratch.Root());
    ::setenv("PELORIN_RESOURCES", (scratch.Root() / "Resources").c_str(), 1);
    Reset();
  }
  ~StringKeyMangerTest() override {
    // Runs while scratch still exists, because members are destroyed only after this body.
    manager.SetDataDirectory(previousData);
    Reset();
  }
  // Dropping the cached instance makes the next Instance() read the file, and lowering the flag
  // means that only a write inside the test can raise it. The dictionaries belong to the shared
  // manager and would otherwise carry keys into the next test, where adding one again throws.
  void Reset() {
    DynamicStringsKey::instance = nullptr;
    manager.isUndateStringKey = false;
    manager.StringKeyDic.clear();
    manager.BuildSettingKey.clear();
  }
  void WriteResource(const std::string& text) const {
    scratch.Write("Resources/VantoroJSON/StringKey_Android.json", text);
  }
  std::string MissingLine(const std::string& file) const { return file + StringKeyManger::kMissingFileMessage; }

  TestWorld world;
  ScratchResources scratch;  // restores $PELORIN_RESOURCES when it goes
  StringKeyManger& manager;
  fs::path previousData;
};

TEST_F(StringKeyMangerTest, PathsFollowTheDataFolder) {
  // The two files live in separate branches below the data folder: the string keys among the
  // resources, the build settings outside them.
  EXPECT_EQ(manager.JsonPath, scratch.Root().string() + "/Resources/VantoroJSON/StringKey_Android.json");
  EXPECT_EQ(manager.BuildJsonPath, scratch.Root().string() + "/VantoroSDK/BuildString/BuildStringKey_Android.json");
}

TEST_F(StringKeyMangerTest, OneGameNameIsWrittenAsOneJsonStringAndReadsBack) {
  manager.AddStringKeyDic("GameName", "Pelorin \"ß\"", manager.StringKeyDic);
  manager.SerializeDictionaryToJsonString(manager.StringKeyDic, manager.JsonPath);
  // Shows both layers of escaping. A quote in the value becomes \" in the object's text, and
  // storing that text as a string turns it into \\\". The ß stays as plain UTF-8 bytes.
  EXPECT_EQ(Slurp(manager.JsonPath), R"("{\"GameName\":\"Pelorin \\\"ß\\\"\"}")");
  EXPECT_TRUE(manager.isUndateStringKey);
  // The log shows the object's text before it is wrapped, so it has one layer of escaping fewer
  // than the file.
  EXPECT_TRUE(world.Logged(LogLevel::Info, R"(VantoroSDK写入参数:   {"GameName":"Pelorin \"ß\""})"));

  const auto keys = DynamicStringsKey::Instance();
  ASSERT_TRUE(keys);
  EXPECT_FALSE(manager.isUndateStringKey);
  for (const auto& field : DynamicStringsKey::Fields()) {
    // Fields that the file does not mention read as empty, not as an error.
    const std::string expected = std::string(field.name) == "GameName" ? "Pelorin \"ß\"" : "";
    EXPECT_EQ((*keys).*field.member, expected) << field.name;
  }
  EXPECT_EQ(DynamicStringsKey::Instance(), keys);  // cached until the file is written again
}

TEST_F(StringKeyMangerTest, AnEmptyDictionaryWritesNothing) {
  // A file with known content is put in place first, so that truncating it would be noticed.
  WriteResource("\"previous\"");
  manager.SerializeDictionaryToJsonString({}, manager.JsonPath);
  EXPECT_EQ(Slurp(manager.JsonPath), "\"previous\"");
  EXPECT_FALSE(manager.isUndateStringKey);
  EXPECT_FALSE(fs::exists(scratch.Root() / "VantoroSDK"));
}

TEST_F(StringKeyMangerTest, AddingAKeyTwiceFailsAndClearEmpties) {
  StringKeyDictionary dic;
  manager.AddStringKeyDic("GameName", "a", dic);
  try {
    manager.AddStringKeyDic("GameName", "b", dic);
    FAIL() << "a key was added twice";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "An item with the same key has already been added. Key: GameName");
  }
  // The failed second add leaves the first value in place.
  EXPECT_EQ(dic, (StringKeyDictionary{{"GameName", "a"}}));
  manager.ClearStringKeyDic(dic);
  EXPECT_TRUE(dic.empty());
}

TEST_F(StringKeyMangerTest, SecretsNeverReachTheLogOrTheShownValues) {
  // The secret values share the marker SECRET, so one search finds a leak of any of them.
  const StringKeyDictionary dic = {{"GA_secretKey", "gs-SECRET-1"}, {"ADJUST_APP_TOKEN", "adj-SECRET-2"},
                                   {"GAME_FINISH", "evt-SECRET-3"}, {"AppLovinSdkKey", "al-SECRET-4"},
                                   {"GameName", "Pelorin"},         {"APPLE_APP_ID", "123456"}};
  manager.SerializeDictionaryToJsonString(dic, manager.JsonPath);
  EXPECT_FALSE(AnyLineContains(world, "SECRET"));
  // Masking replaces only the values. The names stay readable and keep the order in which the
  // dictionary was filled.
  EXPECT_TRUE(world.Logged(LogLevel::Info, std::string(StringKeyManger::kWriteMessage) +
                                               R"({"GA_secretKey":"******","ADJUST_APP_TOKEN":"******",)"
                                               R"("GAME_FINISH":"******","AppLovinSdkKey":"******",)"
                                               R"("GameName":"Pelorin","APPLE_APP_ID":"123456"})"));

  const auto keys = DynamicStringsKey::Instance();
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->GA_secretKey, "gs-SECRET-1");  // the SDK gets the real value
  std::map<std::string, std::string> shown;
  for (const StringKeyEntry& entry : keys->ShownValues()) {
    EXPECT_EQ(entry.shown.find("SECRET"), std::string::npos) << entry.name;
    shown[entry.name] = entry.shown;
  }
  // Unset fields are listed too, so the number of shown entries equals the number of fields.
  EXPECT_EQ(shown.size(), DynamicStringsKey::kFieldCount);
  EXPECT_EQ(shown["GameName"], "Pelorin");
  EXPECT_EQ(shown["APPLE_APP_ID"], "123456");
  EXPECT_EQ(shown["GA_secretKey"], StringKeySecrets::kMask);
  EXPECT_EQ(shown["GAME_FINISH"], StringKeySecrets::kMask);
  EXPECT_EQ(shown["GA_gameKey"], "");  // an unset secret shows as unset

  struct Case {
    const char* name;
    bool secret;
  };
  // The decision rests on the name alone. A name no list foresaw, such as some_new_api_key, still
  // counts as secret, while an identifier like UMENG_CHANNELID does not, though UMENG_APPKEY with
  // the same prefix does.
  const std::vector<Case> cases = {
      {"ADJUST_APP_TOKEN", true},      {"GA_gameKey", true},
      {"GA_secretKey", true},          {"UMENG_APPKEY", true},
      {"DEVICEINFO_IPAD_TOKEN", true}, {"PLAY_10_TOKEN", true},
      {"GAME_FINISH", true},           {"ADJUST_EVENT_RV24", true},
      {"ADJUST_EVENT_RVIV24", true},   {"admobKey", true},
      {"AppLovinSdkKey", true},        {"some_new_api_key", true},
      {"APPLE_APP_ID", false},         {"VANTORO_SDK_APPID", false},
      {"UMENG_CHANNELID", false},      {"AdjustDeeplink", false},
      {"PrivacyURL", false},           {"GameName", false},
      {"productName", false},          {"BundleID", false},
      {"DeveloperTeamID", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StringKeySecrets::IsSecret(c.name), c.secret) << c.name;
}

TEST_F(StringKeyMangerTest, AMissingResourceLeavesTheInstanceEmptyAndIsReadAgain) {
  EXPECT_FALSE(DynamicStringsKey::Instance());
  EXPECT_FALSE(DynamicStringsKey::Instance());
  // Two calls log two errors, so a failed read is not cached and a file that turns up later is
  // found.
  EXPECT_EQ(world.LogCount(LogLevel::Error, MissingLine(manager.JsonPath)), 2);

  // Unknown members are skipped, and a null member reads like one that is absent.
  WriteResource(R"("{\"GameType\":\"Action\",\"Unknown\":\"ignored\",\"GameName\":null}")");
  const auto keys = DynamicStringsKey::Instance();
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->GameType, "Action");
  EXPECT_EQ(keys->GameName, "");

  // Changed behind the manager's back: the cache holds until the manager writes the file.
  WriteResource(R"("{\"GameType\":\"Puzzle\"}")");
  EXPECT_EQ(DynamicStringsKey::Instance()->GameType, "Action");
  // The write raises the flag, so the next access reloads and gets Arcade. Puzzle is never seen,
  // because the write replaced it first.
  manager.SerializeDictionaryToJsonString({{"GameType", "Arcade"}}, manager.JsonPath);
  EXPECT_EQ(DynamicStringsKey::Instance()->GameType, "Arcade");
}

TEST_F(StringKeyMangerTest, BadStringKeyFilesFailNamingTheFile) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // a fragment of the error after the file's name
  };
  // Two mebibytes, 2,097,152 characters, used once cut short and once whole.
  const std::string huge(std::size_t{2} * 1024 * 1024, 'g');
  // Some rows break the outer JSON string and others only the object text inside it, which needs a
  // second parse to notice. The binary row passes its length of 10, since its zero bytes would
  // otherwise end the text early. The list nested 100,000 deep must end in the same error as the
  // short one.
  const std::vector<Case> cases = {
      {"truncated", R"("{\"ADJUST_APP_TOKEN\":\"tok-SECRET)", "line 1, column "},
      {"truncated inside", R"("{\"ADJUST_APP_TOKEN\":\"tok-SECRET")", "the settings text in the string: parse error"},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10), "line 1, column 1"},
      {"invalid UTF-8", "\"{\\\"GameName\\\":\\\"\xC3\x28\\\"}\"", "ill-formed UTF-8"},
      {"an object, not a string", R"({"GameName":"Pelorin"})", "expected one JSON string"},
      {"a string holding a list", R"("[1,2]")", "not a JSON object but array"},
      {"a member twice", R"("{\"GameName\":\"a\",\"GameName\":\"b\"}")", "the member GameName is given more than once"},
      {"a number member", R"("{\"GameName\":5}")", "the member GameName is number, not a string"},
      {"a second line broken", "\"{}\"\n\"{}\"", "line 2, column "},
      {"a huge line cut short", "\"{\\\"GameName\\\":\\\"" + huge, "line 1, column "},
      {"a number too large for a double", "1e400", "number overflow"},
      {"a member too large for a double", R"("{\"GameName\":1e400}")", "number overflow"},
      {"a string nested deep", "\"" + std::string(100000, '[') + std::string(100000, ']') + "\"",
       "not a JSON object but array"},
  };
  const std::string file = (scratch.Root() / "Resources/VantoroJSON/StringKey_Android.json").string();
  for (const Case& c : cases) {
    WriteResource(c.text);
    try {
      // Called directly, the manager throws. DynamicStringsKey::Instance() below meets the same
      // bad file but logs the error and returns empty.
      manager.StringsKey();
      ADD_FAILURE() << c.what << ": read";
    } catch (const Failure& failure) {
      const std::string message = failure.what();
      EXPECT_TRUE(message.starts_with(file + ": ")) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(message.find("SECRET"), std::string::npos) << c.what << ": " << message;
      // The bound keeps the message from quoting the file, which in the huge row would be
      // megabytes long.
      EXPECT_LT(message.size(), 400u) << c.what;
    }
    // Without this, a line logged for an earlier row could satisfy the search below.
    world.log.Clear();
    EXPECT_FALSE(DynamicStringsKey::Instance()) << c.what;
    EXPECT_TRUE(AnyLineContains(world, c.expected)) << c.what;
  }

  // An empty string, JSON null and an empty file count as no file.
  for (const char* text : {R"("")", "null", ""}) {
    WriteResource(text);
    world.log.Clear();
    // These texts lead to the missing-file message and an empty result, not to an exception.
    EXPECT_FALSE(manager.StringsKey()) << text;
    EXPECT_TRUE(world.Logged(LogLevel::Error, MissingLine(manager.JsonPath))) << text;
  }

  // A huge value that is whole is read.
  WriteResource("\"{\\\"GameName\\\":\\\"" + huge + "\\\"}\"");
  ASSERT_TRUE(manager.StringsKey());
  EXPECT_EQ(manager.StringsKey()->GameName.size(), huge.size());
}

TEST_F(StringKeyMangerTest, BuildSettingsAreReadOnEveryAccess) {
  // With no file the settings come back empty and an error is logged; the caller always gets an
  // object.
  EXPECT_EQ(SettingStringsKey::Instance().productName, "");
  EXPECT_TRUE(world.Logged(LogLevel::Error, MissingLine(manager.BuildJsonPath)));

  manager.AddStringKeyDic("productName", "Pelorin", manager.BuildSettingKey);
  manager.AddStringKeyDic("bundleVersion", "1.2", manager.BuildSettingKey);
  manager.SerializeDictionaryToJsonString(manager.BuildSettingKey, manager.BuildJsonPath);
  SettingStringsKey settings = SettingStringsKey::Instance();
  EXPECT_EQ(settings.productName, "Pelorin");
  EXPECT_EQ(settings.bundleVersion, "1.2");
  EXPECT_EQ(settings.BundleID, "");
  // The static instance holds what the latest read produced.
  EXPECT_EQ(SettingStringsKey::instance.productName, "Pelorin");

  // The temporary stream closes at the end of the statement, so the broken text is on disk before
  // the next read.
  std::ofstream(manager.BuildJsonPath, std::ios::trunc) << R"("{\"productName\":)";
  world.log.Clear();
  // A failed read gives empty settings, not the Pelorin left from the read before.
  EXPECT_EQ(SettingStringsKey::Instance().productName, "");
  EXPECT_TRUE(AnyLineContains(world, manager.BuildJsonPath + ": "));
}

TEST_F(StringKeyMangerTest, AFailedWriteKeepsThePreviousFile) {
  manager.SerializeDictionaryToJsonString({{"GameName", "Kept"}}, manager.JsonPath);
  const std::string previous = Slurp(manager.JsonPath);
  // The good write raised the flag. Lowering it here lets the checks below show that failed writes
  // do not raise it.
  manager.isUndateStringKey = false;

  {
    // The new text would take 25 bytes, so a limit of 8 makes the write fail partway. The limit
    // ends with this block, before the next write.
    FileSizeLimit diskFull(8);
    EXPECT_THROW(manager.SerializeDictionaryToJsonString({{"GameName", "Lost"}}, manager.JsonPath), Failure);
  }
  try {
    // The byte 0xFF never occurs in UTF-8. One bad value rejects the whole dictionary although the
    // first pair is fine, and the error names the key without quoting its value, which may be
    // secret.
    manager.SerializeDictionaryToJsonString({{"GameName", "ok"}, {"GA_secretKey", "bad\xFF"}}, manager.JsonPath);
    ADD_FAILURE() << "text that is not UTF-8 was written";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 ("Can't write '" + manager.JsonPath + "': the value of GA_secretKey is not UTF-8 text").c_str());
  }
  EXPECT_EQ(Slurp(manager.JsonPath), previous);
  EXPECT_FALSE(manager.isUndateStringKey);

  // A data folder that can't hold the folders: a file stands in the way.
  scratch.Write("blocked", "x");
  // Folders can't be created below a regular file, so this fails before there is a file to write.
  manager.SetDataDirectory(scratch.Root() / "blocked");
  try {
    manager.SerializeDictionaryToJsonString({{"GameName", "x"}}, manager.JsonPath);
    ADD_FAILURE() << "written below a file";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find((scratch.Root() / "blocked").string()), std::string::npos)
        << failure.what();
  }
  EXPECT_FALSE(manager.isUndateStringKey);
}

TEST_F(StringKeyMangerTest, TheResourceRoutineReadsOverAFrameWithOrWithoutTheFile) {
  // The missing case must come first, because the file written for the second pass stays.
  for (const bool present : {false, true}) {
    if (present) WriteResource(R"("{}")");
    Routine routine = RoutineRunner::Run(manager.LoadResourceCorotine());
    // The routine is still running right after it starts, so the read is not finished inside Run.
    EXPECT_TRUE(routine.IsRunning());
    world.Frames(2);
    EXPECT_TRUE(routine.IsDone());
    // A missing file ends the routine normally instead of failing it.
    EXPECT_FALSE(routine.IsFailed());
  }
}

TEST(StringKeyShippedTest, TheShippedStringKeyResourceReadsAndHoldsNoSecrets) {
  TestWorld world;
  // A manager of its own, so the shared one and its data folder stay untouched.
  StringKeyManger manager(fs::path("."));
  const auto keys = manager.StringsKey();
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->GameName, "Pelorin");
  for (const auto& field : DynamicStringsKey::Fields()) {
    // Only fields judged secret have to be empty; the others may hold real values.
    if (StringKeySecrets::IsSecret(field.name)) {
      EXPECT_EQ((*keys).*field.member, "") << field.name;
    }
  }
}

}  // namespace
}  // namespace pelorin::testing
