// The content hash changes with any change of the content a run is played with, and with nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/replay/ContentHash.h"
#include "support/ScratchResources.h"

namespace pelorin::testing {
namespace {

namespace fs = std::filesystem;

// The common starting content; the cases below rely on these names and bytes.
void WriteContent(const ScratchResources& folder) {
  folder.Write("build.json", R"({"scenes": ["A"]})");
  folder.Write("scenes/A.json", R"({"entities": []})");
  folder.Write("scenes/B.json", R"({"entities": [{"name": "b"}]})");
}

// The hash is 16 characters long and equal for equal content in different folders.
TEST(ContentHashTest, ChangesWithAnyFileAndOnlyWithTheContent) {
  ScratchResources original;
  WriteContent(original);
  const std::string hash = HashContent(original.Root());
  EXPECT_EQ(hash.size(), 16u);

  ScratchResources elsewhere;
  WriteContent(elsewhere);
  EXPECT_EQ(HashContent(elsewhere.Root()), hash) << "where the folder is does not count";

  struct Case {
    const char* name;
    std::function<void(const ScratchResources&)> change;
  };
  // Some changes are picked to slip past a hash of the bytes alone. An empty file adds no bytes,
  // and renaming B to C keeps both the bytes and the name order, so file names must count.
  const Case cases[] = {
      {"a byte edited",
       [](const ScratchResources& r) { r.Write("scenes/B.json", R"({"entities": [{"name": "c"}]})"); }},
      {"a file added", [](const ScratchResources& r) { r.Write("settings/New.json", "{}"); }},
      {"an empty file added", [](const ScratchResources& r) { r.Write("scenes/Empty.json", ""); }},
      {"a file removed", [](const ScratchResources& r) { fs::remove(r.Root() / "scenes/B.json"); }},
      {"a file renamed",
       [](const ScratchResources& r) { fs::rename(r.Root() / "scenes/B.json", r.Root() / "scenes/C.json"); }},
      {"bytes moved from one file to the next",
       [](const ScratchResources& r) {
         // The opening brace of B moves to the end of A, so the two files joined read the same as
         // before. Only a hash that marks where each file ends can tell them apart.
         r.Write("scenes/A.json", R"({"entities": []}{)");
         r.Write("scenes/B.json", R"("entities": [{"name": "b"}]})");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes a fresh copy, so no difference can come from an earlier case.
    ScratchResources changed;
    WriteContent(changed);
    c.change(changed);
    EXPECT_NE(HashContent(changed.Root()), hash);
  }
}

}  // namespace
}  // namespace pelorin::testing
