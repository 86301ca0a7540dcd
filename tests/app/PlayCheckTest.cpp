/*
 * Checks that the content check plays the scenes and templates of a build and reports failures
 * under the path of the file they came from. The tests start from the fixture's passing build,
 * overwrite or add a file, call Check and search the report it leaves behind. Others cover the
 * rules for level scenes, JSON that can't be parsed, and that a check leaves saved progress alone.
 * The last test uses no scratch build and expects the program's own content to pass.
 */
#include "app/PlayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "CheckFixture.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

using PlayCheckTest = pelorin::testing::CheckFixture;

// Whether a line of the report starts with `start` and says `part`.
bool HasLine(const std::string& report, const std::string& start, const std::string& part) {
  // Both texts must be on the same line, with start at its very beginning. An empty part is found
  // in any line, so passing "" tests the start alone.
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(PlayCheckTest, ReportsWhatFailsWhenAScenePlaysNamingItsFile) {
  // Reads well, and playing it fails: the fade has nothing to fade.
  files.Write("scenes/Level_1.json", R"({"entities": [
    {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
    {"name": "Level", "components": [{"type": "Qorra.Gameplay.Level", "fields": {"_sceneNumber": 1}}]},
    {"name": "Nothing", "components": [{"type": "Qorra.Animations.FadeAnimation"}]}]})");
  EXPECT_EQ(Check(), 1) << report;
  EXPECT_TRUE(HasLine(report, PathOf("scenes/Level_1.json") + ": ", "Fade is impossible: Nothing has neither"))
      << report;
}

TEST_F(PlayCheckTest, ReportsErrorsOfTheFirstFramesAsTheRunningScenes) {
  // A build of the start scene alone: a tenth of a second in, the start scene asks for level 1 of none.
  files.Write("build.json", R"({"scenes": ["Start"]})");
  // The start scene itself is unchanged and reads well, so this failure can only come from running
  // it for some frames; the path is followed by ": " with no line number.
  EXPECT_EQ(Check(), 1) << report;
  EXPECT_TRUE(HasLine(report, PathOf("scenes/Start.json") + ": ",
                      "You tried to load level more than count of levels in game! I will load 1 level"))
      << report;
}

TEST_F(PlayCheckTest, PlaysEveryTemplateOnItsOwn) {
  // No scene of the fixture uses this template, so its fade can fail only if the template is
  // played by itself.
  files.Write("templates/Fader.json", R"({"entity": {"name": "Fader", "components": [
    {"type": "Qorra.Animations.FadeAnimation"}]}})");
  EXPECT_EQ(Check(), 1) << report;
  EXPECT_TRUE(HasLine(report, PathOf("templates/Fader.json") + ": ", "Fade is impossible: Fader")) << report;
}

TEST_F(PlayCheckTest, EachLevelSceneCarriesALevelOfItsOwnNumber) {
  struct Case {
    const char* what;
    const char* level;  ///< the level entity of scenes/Level_1.json
    const char* expected;
  };
  const Case cases[] = {
      {"another number",
       R"({"name": "Level", "components": [{"type": "Qorra.Gameplay.Level", "fields": {"_sceneNumber": 2}}]})",
       ":3: /entities/1/components/0/fields/_sceneNumber: _sceneNumber is 2, and this scene is level 1 of the build "
       "('Level_1')"},
      {"the number left unset", R"({"name": "Level", "components": [{"type": "Qorra.Gameplay.Level"}]})",
       ":3: /entities/1/components/0/fields/_sceneNumber: _sceneNumber is -1, and this scene is level 1"},
      {"no level", R"({"name": "Level"})", ": level 1 of the build has no Qorra.Gameplay.Level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.Write("scenes/Level_1.json", std::string(R"({"entities": [
      {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
      )") + c.level + "]}");
    EXPECT_EQ(Check(), 1) << report;
    EXPECT_NE(report.find(PathOf("scenes/Level_1.json") + c.expected), std::string::npos) << report;
  }
}

TEST_F(PlayCheckTest, ALevelWithAKillTaskHasAFinish) {
  for (const bool withFinish : {false, true}) {
    SCOPED_TRACE(withFinish ? "with a finish" : "without one");
    files.Write("scenes/Level_1.json", std::string(R"({"entities": [
      {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
      {"name": "Level", "components": [{"type": "Qorra.Gameplay.Level", "fields": {"_sceneNumber": 1}}]},
      {"name": "Task", "components": [{"type": "Qorra.KillTask"}]})") +
                                           (withFinish ? R"(,
      {"name": "Finish", "components": [{"type": "Qorra.Finish"}]})"
                                                       : "") +
                                           "]}");
    // The status is not compared: the scene has no enemy, so its task is reported in both rounds.
    // Only the line about the finish must come and go.
    Check();
    EXPECT_EQ(HasLine(report, PathOf("scenes/Level_1.json") + ":4: /entities/2/components/0: ",
                      "the level has a Qorra.KillTask and no Qorra.Finish"),
              !withFinish)
        << report;
  }
}

TEST_F(PlayCheckTest, PlaysWithProgressInMemoryAndWritesNothing) {
  const std::filesystem::path data = files.Root() / "data";
  // The folder has to exist beforehand, since is_empty throws on a path that isn't there.
  std::filesystem::create_directories(data);
  const char* previous = std::getenv("PELORIN_DATA_DIR");
  // Copied because setenv may invalidate the text getenv points to; afterwards previous only tells
  // whether the variable was set.
  const std::string kept = previous ? previous : "";
  ::setenv("PELORIN_DATA_DIR", data.c_str(), 1);
  // The start scene sends its analytics events and the level records itself as the last one played.
  const int status = Check();
  // Put back for the tests that follow in the same process. A variable that was unset is removed
  // again, as an empty one would not be the same.
  if (previous) ::setenv("PELORIN_DATA_DIR", kept.c_str(), 1);
  else ::unsetenv("PELORIN_DATA_DIR");
  // Success matters here too: a check that stopped early would also leave the folder empty.
  EXPECT_EQ(status, 0) << report;
  EXPECT_TRUE(std::filesystem::is_empty(data)) << "the check wrote into the data folder";
}

TEST_F(PlayCheckTest, MalformedFilesAreReportedNamingThem) {
  // Repeats open and close depth times around inner. The first case has 2 outer levels, 29999
  // times 2 from the children and 1 for the innermost object, which makes 60001; the second has 2
  // plus 100000, which makes 100002.
  const auto nest = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  struct Case {
    const char* file;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"scenes/Level_1.json", "{\"entities\": [" + nest(29999, "{\"children\": [", "{}", "]}") + "]}",
       ":1: malformed JSON: nested 60001 levels deep; at most 256 are allowed"},
      {"templates/Deep.json", "{\"entity\": {\"name\": " + nest(100000, "[", "", "]") + "}}",
       ":1: malformed JSON: nested 100002 levels deep"},
      {"settings/GameplaySettings.json", "{\n\"x\": 1e400}", ":2: malformed JSON: number overflow parsing '1e400'"},
      {"build.json", "{\"scenes\": [\"Start\",", ":1: malformed JSON: syntax error"},
      {"scenes/Start.json", "{\"entities\": [\n {\"name\": \"Boot\"", ":2: malformed JSON: syntax error"},
  };
  for (const Case& c : cases) {
    // Writes the fixture's files again, so that a scene or settings file broken by one case is
    // whole in the next.
    SetUp();
    files.Write(c.file, c.text);
    EXPECT_EQ(Check(), 1) << c.file << ":\n" << report;
    // The message begins with the line number, so it is joined to the path and the whole text must
    // open the line.
    EXPECT_TRUE(HasLine(report, PathOf(c.file) + c.message, "")) << c.file << ":\n" << report;
  }
}

// A plain TEST without the fixture, so the same two checks run on the resources the program
// normally uses. The report is printed if the status is not 0.
TEST(ShippedContentTest, PassesTheCheck) {
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(out, {SettingsCheck::Run, PlayCheck::Run}), 0) << out.str();
}

}  // namespace
}  // namespace pelorin::app
