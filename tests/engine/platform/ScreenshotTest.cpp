#include "engine/platform/Screenshot.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A folder of its own under the system's temporary folder, gone with everything in it at the end.
class Folder {
 public:
  Folder() : _path(std::filesystem::temp_directory_path() / ("pelorin-shot-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~Folder() { std::filesystem::remove_all(_path); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) names.push_back(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path _path;
};

/// Caps the size of any file this process writes, as a nearly full disk does, while it lives.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    _previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_previous);
    rlimit capped = _previous;
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousSignal);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit _previous{};
  void (*_previousSignal)(int) = nullptr;
};

std::vector<std::uint8_t> Noise(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t state = 12345;
  for (auto& byte : rgba) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return rgba;
}

// A disk that fills while the picture is written leaves the earlier picture as it was (or none), never
// a short file under the name, and nothing beside it.
TEST(ScreenshotTest, APictureThatDoesNotFitLeavesTheOldFileAndNoPartialOne) {
  TestWorld world;
  const LogCapture log(world.GetEngine().GetLog());
  const Folder folder;
  const std::string path = (folder / "last.png").string();
  { std::ofstream(path) << "old picture"; }
  bool written = true;
  {
    const FileSizeCap cap(512);
    written = WritePng(path, Noise(64, 64), 64, 64);
  }
  EXPECT_FALSE(written);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot " + path + ": could not write the file ("))
      << log.Lines().size();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"last.png"});
  std::ifstream in(path);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "old picture");

  ASSERT_TRUE(WritePng(path, Noise(64, 64), 64, 64));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"last.png"});
  EXPECT_GT(std::filesystem::file_size(path), 64u * 64u * 3u) << "noise does not compress";
}

}  // namespace
}  // namespace pelorin::testing
