#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Demo.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

/// A build whose only scene names a component that does not exist, so the run fails on its first load.
void WriteBrokenBuild(const pelorin::testing::ScratchResources& resources) {
  resources.Write("build.json", R"({"scenes": ["Broken"]})");
  resources.Write("scenes/Broken.json", R"({"entities": [{"name": "A", "components": [{"type": "No.Such.Thing"}]}]})");
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Without a window the terminal is where a failed run says why: the log's errors go to stderr unless the
// run is quiet, and --log keeps every line in a file either way.
TEST(DemoTest, AHeadlessRunPrintsTheLogsErrorsOnStderrUnlessQuietAndKeepsThemInItsLogFile) {
  struct Case {
    const char* name;
    bool quiet;
    bool withLogFile;
    bool printed;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"--quiet", true, false, false},
      {"--quiet --log", true, true, false},
      {"--log", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pelorin::testing::ScratchResources resources;
    WriteBrokenBuild(resources);
    GameOptions game;
    game.inMemoryProgress = true;
    game.quiet = c.quiet;
    if (c.withLogFile) game.logFile = (resources.Root() / "run.log").string();
    HeadlessOptions options;
    options.frames = 3;

    ::testing::internal::CaptureStderr();
    const int status = RunHeadless(game, options);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    // The load error names the scene file and what it could not make.
    const bool logged = printed.find("error: ") != std::string::npos &&
                        printed.find("Broken.json") != std::string::npos &&
                        printed.find("No.Such.Thing") != std::string::npos;
    EXPECT_EQ(logged, c.printed) << printed;
    // The program's own one-line reason is not part of the log: it is printed either way.
    EXPECT_NE(printed.find("pelorin: The scene 'Broken' could not be loaded"), std::string::npos) << printed;
    if (c.withLogFile) {
      const std::string kept = ReadFile(game.logFile);
      EXPECT_NE(kept.find("error: "), std::string::npos) << kept;
      EXPECT_NE(kept.find("No.Such.Thing"), std::string::npos) << kept;
    }
  }
}

TEST(DemoTest, ALogFileThatCantBeWrittenFailsTheRun) {
  pelorin::testing::ScratchResources resources;
  WriteBrokenBuild(resources);
  GameOptions game;
  game.inMemoryProgress = true;
  game.logFile = (resources.Root() / "no such folder" / "run.log").string();
  ::testing::internal::CaptureStderr();
  const int status = RunHeadless(game, HeadlessOptions{});
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(printed.find("pelorin: the log file " + game.logFile + " can't be written"), std::string::npos) << printed;
}

}  // namespace
}  // namespace pelorin::app
