/*
 * Runs RunContentCheck over a scratch resource folder and reads its return value and its printed
 * report. Both tests start from the same sound set of files; the second then overwrites some and
 * adds others, so that each planted problem should be reported once. The ContentScratch has to
 * exist before the files are written, as it provides the folder.
 */
#include "engine/assets/ContentCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ContentTestTypes.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

void WriteGoodContent(const ContentScratch& files) {
  files.Write("build.json", R"({"scenes": ["Start", "Level_1"]})");
  files.Write("scenes/Start.json", R"({"entities": [{"name": "Menu"}]})");
  files.Write("scenes/Level_1.json", R"({"entities": [{"template": "Crate"},
    {"name": "S", "components": [{"type": "Tests.Everything", "fields": {"settings": "Named"}}]}]})");
  files.Write("templates/Crate.json", R"({"entity": {"name": "Crate", "components": [{"type": "Tests.Probe"}]}})");
  files.Write("settings/TestSettings.json", R"({"count": 2})");
  files.Write("settings/Named.json", R"({"title": "by reference"})");
}

TEST(ContentCheckTest, CleanContentPasses) {
  ContentScratch files;
  WriteGoodContent(files);
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(out), 0) << out.str();
  EXPECT_NE(out.str().find("no problems"), std::string::npos);
  // The Crate template holds a Probe, which writes OnCreate to the journal when it is started.
  // ContentScratch emptied the journal, so an entry from an earlier test cannot be mistaken for
  // one.
  EXPECT_TRUE(Journal().empty() || Journal().front().rfind("OnCreate", 0) != 0) << "nothing is started";
}

TEST(ContentCheckTest, ReportsEveryProblemOfEveryKindOfFile) {
  ContentScratch files;
  WriteGoodContent(files);
  // Level_2 is listed but never written, which gives the "no scene file" problem.
  files.Write("build.json", R"({"scenes": ["Start", "Level_1", "Level_2"]})");
  files.Write("scenes/Start.json", R"({"entities": [{"name": "Menu", "components": [{"type": "Tests.Nope"}]}]})");
  files.Write("templates/Unused.json", R"({"entity": {"name": "U", "layer": "front"}})");
  files.Write("settings/TestSettings.json", R"({"count": "two"})");  // a registered class, by its name
  files.Write("settings/Named.json", R"({"title": 5})");             // read as the class of the field that names it
  files.Write("settings/Loose.json", R"({"broken": )");              // no class known: JSON only
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(out), 1);
  const std::string report = out.str();
  // The first six fragments stand for one planted problem each; the total of 6 shows that none of
  // them set off further reports.
  for (const char* expected :
       {"no scene file", "unknown component class 'Tests.Nope'", "Unused.json:1: /entity/layer",
        "TestSettings.json:1: /count: expected an integer", "Named.json:1: /title: expected a string",
        "Loose.json:1: malformed JSON", "Content check: 6 problems"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

}  // namespace
