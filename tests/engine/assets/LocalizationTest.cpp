/*
 * Checks term lookup through the Localization of a test engine. JSON files under localization/ map
 * terms to text, one file per language, and SetLanguage picks the one that answers. A term that
 * can't be translated comes back as itself, with an error in the world's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Localization.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(LocalizationTest, TermsReadInTheCurrentLanguage) {
  ScratchResources resources;
  resources.Write("localization/English.json", R"({"AD/NONET": "No internet", "AD/BREAK": "Stopped"})");
  resources.Write("localization/German.json", R"({"AD/NONET": "Kein Internet"})");
  TestWorld world;
  Localization& localization = Localization::Of(world.engine);
  EXPECT_EQ(localization.Language(), "English");
  EXPECT_EQ(localization.Translate("AD/NONET"), "No internet");
  localization.SetLanguage("German");
  EXPECT_EQ(localization.Translate("AD/NONET"), "Kein Internet");
  // The empty fragment matches any message, so this says that no error at all was logged so far.
  // It has to stay ahead of the failing lookup below.
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
  // A term the language lacks reads as itself, and says so.
  EXPECT_EQ(localization.Translate("AD/BREAK"), "AD/BREAK");
  EXPECT_TRUE(world.Logged(LogLevel::Error, "No German text for the term 'AD/BREAK'"));
}

TEST(LocalizationTest, ABrokenOrMissingFileLeavesTheTermsAsTheyAre) {
  ScratchResources resources;
  resources.Write("localization/English.json", R"({"AD/NONET": 3, "AD/BREAK": "Stopped"})");
  resources.Write("localization/Broken.json", R"({"AD/NONET": )");
  struct Case {
    const char* language;
    const char* term;
    const char* text;
    // A fragment of the logged error. In the first row the slash inside AD/NONET appears as ~1,
    // the way JSON pointers escape it. That bad term doesn't cost the file its good one: AD/BREAK
    // still reads Stopped.
    const char* error;
  } cases[] = {
      {"English", "AD/BREAK", "Stopped", "/AD~1NONET: expected the text of the term, got 3"},
      {"Broken", "AD/NONET", "AD/NONET", "Broken.json"},
      {"French", "AD/NONET", "AD/NONET", "French.json"},
      {"../English", "AD/BREAK", "AD/BREAK", "No localisation for the language '../English'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // A new world for each case keeps an error logged by one from satisfying the check of the
    // next.
    TestWorld world;
    Localization& localization = Localization::Of(world.engine);
    localization.SetLanguage(c.language);
    EXPECT_EQ(localization.Translate(c.term), c.text);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.error));
  }
}

}  // namespace
}  // namespace pelorin::testing
