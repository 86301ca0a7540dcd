/*
 * Checks where log lines end up. Each echo setting is tried on a fresh Log with both terminal
 * streams captured, and a LogFile is attached to a Log for part of its life to see which lines
 * reach the disk. Info prints bare on stdout and errors print on stderr behind a prefix, while the
 * file prefixes both levels. Comparisons are of whole texts, so one extra line fails them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogTest, TheTerminalGetsWhatTheEchoAsksFor) {
  struct Case {
    const char* name;
    void (*set)(Log&);
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"everything", [](Log& log) { log.SetEcho(true); }, "a note\n", "error: a problem\n"},
      {"errors only", [](Log& log) { log.SetEchoErrorsOnly(); }, "", "error: a problem\n"},
      {"nothing", [](Log& log) { log.SetEcho(false); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    c.set(log);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    log.Info("a note");
    log.Error("a problem");
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(err, c.err);
  }
}

TEST(LogTest, ALogFileKeepsEveryLevelWhileItLives) {
  const auto folder = std::filesystem::temp_directory_path() / ("pelorin-log-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "run.log";
  // Leftover text that LogFile has to clear: the comparison below is exact, so appending would
  // fail it. The unnamed stream closes at the end of this statement, before LogFile opens the
  // path.
  std::ofstream(file) << "an older run\n";
  Log log;
  log.SetEcho(false);
  log.Info("before");
  {
    LogFile kept(log, file);
    ASSERT_TRUE(kept.IsOpen());
    log.Info("a note");
    log.Error("a problem");
  }
  log.Info("after");
  EXPECT_EQ(ReadFile(file), "info: a note\nerror: a problem\n");

  // The parent folder was never created, so opening fails, and the log must still take an error
  // afterwards.
  LogFile nowhere(log, folder / "missing" / "run.log");
  EXPECT_FALSE(nowhere.IsOpen());
  log.Error("still fine");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pelorin::testing
