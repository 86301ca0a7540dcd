/*
 * Puts level scenes with different mixes of a kill task, its door and enemies into the fixture's
 * scratch build and compares what the report says about them. The fixture's Check runs first and
 * fills report; KillTaskLines then picks out the lines about tasks and doors, which are matched
 * one by one with the expected texts. The check under test is not called directly: its lines are
 * read from the report of the whole content check.
 */
#include "app/LevelObjectsCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

using LevelObjectsCheckTest = pelorin::testing::CheckFixture;

constexpr const char* kHead = R"({"entities": [
  {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
  {"name": "Level", "components": [{"type": "Qorra.Gameplay.Level", "fields": {"_sceneNumber": 1}}]},
)";

// The report's lines about the level objects: those that name the task or the door.
std::vector<std::string> KillTaskLines(const std::string& report) {
  std::vector<std::string> found;
  std::istringstream lines(report);
  // The word "on" after the type name matters: it leaves out the line about a level that has a
  // Qorra.KillTask "and no Qorra.Finish", which these scenes without a finish also bring.
  for (std::string line; std::getline(lines, line);)
    if (line.find("Qorra.KillTaskDoor on") != std::string::npos || line.find("Qorra.KillTask on") != std::string::npos)
      found.push_back(line);
  return found;
}

TEST_F(LevelObjectsCheckTest, ReportsDoorsWithoutTheirTaskAndTasksWithNothingToCount) {
  struct Case {
    const char* what;
    const char* entities;
    std::vector<std::string> expected;  // in the lines, in order, each with the place in the file
  };
  // Each case spoils one thing. In the third the only enemy is inactive and so does not count; in
  // the last, 3 kills are wanted and 2 enemies exist.
  const std::vector<Case> cases = {
      {"a task, its door and its enemy",
       R"({"id": 1, "name": "Task", "components": [{"type": "Qorra.KillTask", "fields": {"killDesiredCount": 1}}]},
          {"name": "Door", "components": [{"type": "Qorra.KillTaskDoor", "fields": {"_killTask": 1}}]},
          {"name": "Enemy", "components": [{"type": "Qorra.Qorra.ThrowableEnemy"}]})",
       {}},
      {"a door without its task",
       R"({"name": "Task", "components": [{"type": "Qorra.KillTask"}]},
          {"name": "Gate", "children": [{"name": "Door", "components": [{"type": "Qorra.KillTaskDoor"}]}]},
          {"name": "Enemy", "components": [{"type": "Qorra.Qorra.ThrowableEnemy"}]})",
       {":5: /entities/3/children/0: the Qorra.KillTaskDoor on 'Gate/Door' has no _killTask: nothing opens it"}},
      {"a task with no enemy in the scene",
       R"({"id": 1, "name": "Task", "components": [{"type": "Qorra.KillTask"}]},
          {"name": "Door", "components": [{"type": "Qorra.KillTaskDoor", "fields": {"_killTask": 1}}]},
          {"name": "Asleep", "active": false, "components": [{"type": "Qorra.Qorra.ThrowableEnemy"}]})",
       {":4: /entities/2: the Qorra.KillTask on 'Task' has no enemies to count: the scene has no active "
        "Qorra.Qorra.ThrowableEnemy"}},
      {"a target above the enemies there are",
       R"({"id": 1, "name": "Task", "components": [{"type": "Qorra.KillTask", "fields": {"killDesiredCount": 3}}]},
          {"name": "Door", "components": [{"type": "Qorra.KillTaskDoor", "fields": {"_killTask": 1}}]},
          {"name": "A", "components": [{"type": "Qorra.Qorra.ThrowableEnemy"}]},
          {"name": "B", "components": [{"type": "Qorra.Qorra.ThrowableEnemy"}]})",
       {":4: /entities/2: the Qorra.KillTask on 'Task' waits for 3 kills and the scene has 2 enemies to kill: its door "
        "never opens"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.Write("scenes/Level_1.json", std::string(kHead) + c.entities + "]}");
    Check();
    const std::vector<std::string> lines = KillTaskLines(report);
    // An assertion that ends the test, because the loop below indexes expected by the position of
    // the line found.
    ASSERT_EQ(lines.size(), c.expected.size()) << report;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(PathOf("scenes/Level_1.json"), 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(c.expected[i]), std::string::npos) << lines[i];
    }
  }
}

}  // namespace
}  // namespace pelorin::app
