/*
 * Checks how layer names and the collision matrix are read from JSON, what a bad file reports, and
 * what the built-in defaults hold. Tests that need a file write JSON text to the fixture's one
 * temporary path, load it and query the result. Failed loads are caught as Failure and matched by
 * message, while the lenient loader is checked through a captured log. The last test reads a real
 * settings file and is skipped when the environment does not point to one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class PhysicsLayersTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // caller loads the path. Opening it truncates, so a repeated call replaces the earlier text.
    std::ofstream(path) << text;
    return path;
  }
  // Removing a path that does not exist only returns false, so tests that write nothing need no
  // check.
  void TearDown() override { std::filesystem::remove(path); }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("PhysicsLayers_" + std::to_string(::getpid()) + ".json");
};

TEST_F(PhysicsLayersTest, DefaultsNameTheBuiltInLayersAndCollideEverything) {
  PhysicsLayers layers;
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(layers.NameToLayer(""), -1);
  EXPECT_EQ(layers.LayerToName(40), "");
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) ASSERT_TRUE(layers.CanCollide(a, b));
}

TEST_F(PhysicsLayersTest, LoadsNamesAndIgnoredPairsSymmetrically) {
  const auto layers = PhysicsLayers::Load(Write(R"({
    "layers": {"0": "Default", "8": "Player", "13": "HookTarget", "14": "Temp"},
    "ignoredCollisions": [["Player", "Temp"], [13, 13]]
  })"));
  EXPECT_EQ(layers.NameToLayer("HookTarget"), 13);
  EXPECT_EQ(layers.LayerToName(8), "Player");
  // An unknown name adds no bit, so the mask is 256 + 16384 = 16640.
  EXPECT_EQ(layers.GetMask({"Player", "Temp", "Unknown"}), (LayerMask{1} << 8) | (LayerMask{1} << 14));
  EXPECT_FALSE(layers.CanCollide(8, 14));
  EXPECT_FALSE(layers.CanCollide(14, 8));
  EXPECT_FALSE(layers.CanCollide(13, 13));
  EXPECT_TRUE(layers.CanCollide(8, 13));
  EXPECT_EQ(layers.CollisionMask(14) & (LayerMask{1} << 8), 0u);
}

TEST_F(PhysicsLayersTest, LoadsNamesGivenAsAnArray) {
  const auto layers = PhysicsLayers::Load(Write(R"({"layers": ["Default", "", "Ignore Raycast", "Wall"]})"));
  EXPECT_EQ(layers.NameToLayer("Wall"), 3);
  EXPECT_EQ(layers.LayerToName(4), "");  // names not given are empty, not the defaults
}

TEST_F(PhysicsLayersTest, BadFilesFailNamingTheFileAndTheField) {
  struct Case {
    std::string text;
    const char* fragment;
  };
  // 4294967299 is 2^32 + 3 and would become layer 3 if cut to 32 bits, so that case needs the
  // range test to come before any narrowing.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"layers": ["Default", 1e400]})", "not valid JSON (number overflow parsing '1e400')"},
      {"{\"layers\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "not valid JSON (nested 100001 levels deep; at most 256 are allowed)"},
      {R"({"layers": ["Default", "Wa)", "not valid JSON (syntax error"},
      {R"({"ignoredCollisions": [[0, 4294967299]]})", "ignoredCollisions[0][1] must be a layer from 0 to 31"},
      {"[]", "the top level must be an object"},
      {R"({"layers": {"40": "Far"}})", "layers.40 must be keyed by a layer number from 0 to 31"},
      {R"({"layers": {"3": 7}})", "layers.3 must be a string"},
      {R"({"layers": 5})", "layers must be an array"},
      {R"({"ignoredCollisions": [["Default"]]})", "ignoredCollisions[0] must be a pair of layers"},
      {R"({"ignoredCollisions": [["Default", "Nope"]]})", "ignoredCollisions[0][1] names no layer: \"Nope\""},
      {R"({"ignoredCollisions": [[0, 32]]})", "ignoredCollisions[0][1] must be a layer from 0 to 31"},
  };
  for (const Case& c : cases) {
    Write(c.text);
    try {
      PhysicsLayers::Load(path);
      // Non-fatal, so the cases after an accepted one still run.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const Failure& f) {
      const std::string message = f.what();
      EXPECT_NE(message.find(path.filename().string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
  }
}

TEST_F(PhysicsLayersTest, LoadOrDefaultLogsABadFileAndIsSilentOnAMissingOne) {
  Log log;
  log.SetEcho(false);
  LogCapture capture(log);
  // Nothing has been written yet, so the path is missing here; this has to come before the Write
  // below.
  const auto missing = PhysicsLayers::LoadOrDefault(path, log);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(missing.NameToLayer("Default"), 0);
  Write(R"({"layers": {"3": 7}})");
  const auto bad = PhysicsLayers::LoadOrDefault(path, log);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "layers.3 must be a string; using the default layers"));
  // The file names no layer 4, so this name can only come from the defaults.
  EXPECT_EQ(bad.NameToLayer("Water"), 4);
}

TEST(PhysicsLayersResource, TheShippedLayerFileLoads) {
  const char* root = std::getenv("PELORIN_RESOURCES");
  if (!root) GTEST_SKIP() << "PELORIN_RESOURCES is not set";
  const auto layers = PhysicsLayers::Load(std::filesystem::path(root) / "settings/PhysicsLayers.json");
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
}

}  // namespace
}  // namespace pelorin::testing
