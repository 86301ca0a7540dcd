/*
 * Gives the string key check one resource file in different states and looks at the problems it
 * appends to a list. The file is JSON within JSON, one string that holds the settings object as
 * text, so it can fail at either layer: the case cut short is a valid outer string whose content
 * does not parse.
 */
#include "app/StringKeyCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

TEST(StringKeyCheckTest, ReportsAStringKeyResourceTheSdkCannotRead) {
  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: no file
    std::string expected;             // empty: no problem
  };
  const std::vector<Case> cases = {
      {"readable", R"("{\"GameName\":\"Pelorin\"}")", ""},
      {"missing", std::nullopt, "missing: the publisher's SDK reads its configuration from this file"},
      {"not one string", R"({"GameName":"Pelorin"})", "expected one JSON string holding the settings object"},
      {"cut short", R"("{\"GameName\":)", "parse error at line 1, column "},
      {"empty", R"("")", "the file holds no settings"},
  };
  for (const Case& c : cases) {
    TestWorld world;
    ScratchResources files;
    if (c.text) files.Write("VantoroJSON/StringKey_Android.json", *c.text);
    std::vector<ContentProblem> problems;
    StringKeyCheck::Run(problems);
    if (c.expected.empty()) {
      // front() on an empty list would be undefined, but Google Test evaluates the streamed part
      // only when the expectation fails, and then the list has an entry.
      EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front().ToString();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].file, (files.Root() / "VantoroJSON/StringKey_Android.json").string()) << c.what;
    EXPECT_NE(problems[0].message.find(c.expected), std::string::npos) << c.what << ": " << problems[0].message;
  }
}

}  // namespace
}  // namespace pelorin::app
