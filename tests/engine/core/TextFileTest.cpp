/*
 * Checks that replacing a text file is all or nothing: either the whole new text is there, or the
 * old file stands untouched. Each test works in its own scratch folder and reads results back with
 * Slurp, which doesn't go through the code under test. FilesIn counts what is left in the folder,
 * so a forgotten temporary file shows up as a second entry.
 */
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Failure.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode and stream iterators give every byte as it is, including null characters and
// whitespace.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int FilesIn(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(TextFileTest, ReplaceWritesTheWholeTextAndKeepsThePermissions) {
  ScratchResources scratch;
  const fs::path file = scratch.Root() / "a.txt";
  TextFile::Replace(file, "first");
  EXPECT_EQ(Slurp(file), "first");
  ::chmod(file.c_str(), 0640);
  // The length has to be given because of the null inside: 6 + 1 + 4 = 11 characters. Built from
  // the bare literal, the string would stop after "second".
  TextFile::Replace(file, std::string("second\0line", 11));
  EXPECT_EQ(Slurp(file), std::string("second\0line", 11));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(TextFile::Read(file), std::string("second\0line", 11));
  EXPECT_EQ(FilesIn(scratch.Root()), 1);  // no temporary file left behind
}

TEST(TextFileTest, AFailedReplaceLeavesThePreviousFileAndNoTemporary) {
  ScratchResources scratch;
  const fs::path file = scratch.Root() / "keep.txt";
  TextFile::Replace(file, "previous");
  {
    // A text of 4096 characters can't fit under a limit of 16, so Replace has to throw. The inner
    // block ends the limit's life before the folder is inspected.
    FileSizeLimit diskFull(16);
    try {
      TextFile::Replace(file, std::string(4096, 'x'));
      FAIL() << "a write past the end of the disk was reported as done";
    } catch (const Failure& failure) {
      // The message has to name the file the caller asked for, so that a failed save can be
      // traced.
      EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos) << failure.what();
    }
  }
  EXPECT_EQ(Slurp(file), "previous");
  EXPECT_EQ(FilesIn(scratch.Root()), 1);

  // A folder that isn't there, or a file where the folder should be.
  fs::create_directories(scratch.Root() / "sub");
  std::ofstream(scratch.Root() / "plain") << "x";
  for (const fs::path& target : {scratch.Root() / "missing" / "a.txt", scratch.Root() / "plain" / "a.txt"}) {
    EXPECT_THROW(TextFile::Replace(target, "text"), Failure) << target;
    EXPECT_FALSE(fs::exists(target));
  }
}

TEST(TextFileTest, ReadNamesAMissingFile) {
  ScratchResources scratch;
  const fs::path file = scratch.Root() / "nothing.txt";
  try {
    TextFile::Read(file);
    FAIL() << "a missing file was read";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "Could not find file '" + file.string() + "'.");
  }
  // A folder exists but has no text to read, so it must fail as well.
  EXPECT_THROW(TextFile::Read(scratch.Root()), Failure);
}

}  // namespace
}  // namespace pelorin::testing
