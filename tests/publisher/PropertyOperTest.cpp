/*
 * Checks how a properties file is read into ordered keys and values, changed in memory and written
 * back. Loading turns each line into an entry, including comments and blank lines, which get
 * made-up keys of "#" marks so that none collide. The key list decides the order and content of
 * what Save writes, while the table supplies the values. Most tests write a scratch file, load it
 * and compare either the entries or the saved bytes; the last two make loading and saving fail and
 * check that the old entries or the old file remain.
 */
#include "publisher/PropertyOper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Failure.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that can't be
// opened reads as empty text.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Follows the key list, which a caller can rewrite through List(), so a listed key may have no
// value; the marker keeps that visible and avoids a null dereference.
Entries EntriesOf(const PropertyOper& properties) {
  Entries entries;
  for (const std::string& key : properties.Keys()) {
    const std::string* value = properties.TryGet(key);
    entries.emplace_back(key, value ? *value : "<missing>");
  }
  return entries;
}

class PropertyOperTest : public ::testing::Test {
 protected:
  // Writing under the same name again replaces the text, so a test that needs two files at once
  // must pass a second name.
  std::string Write(const std::string& text, const std::string& name = "game.properties") const {
    scratch.Write(name, text);
    return (scratch.Root() / name).string();
  }
  ScratchResources scratch;
};

TEST_F(PropertyOperTest, ReadsEachLineAsTheFormatSays) {
  struct Case {
    const char* what;
    std::string text;
    Entries expected;
  };
  // A comment is a key as a whole, blanks included, with an empty value. A key already taken by a
  // comment gets a "#" added: "# a note" twice gives "# a note" and "# a note#". A line with an
  // empty key starts from "" and grows the same way, so two blank lines give "#" and "##". An
  // indented "k=v" has an empty key too and keeps its text as the value. Ordinary keys don't grow;
  // the later setting replaces the earlier one and takes its place in the order.
  const std::vector<Case> cases = {
      {"equals", "k=v", {{"k", "v"}}},
      {"blanks round the equals", "k = v", {{"k", "v"}}},
      {"colon", "k:v", {{"k", "v"}}},
      {"space alone", "k v", {{"k", "v"}}},
      {"tab, colon, form feed", "k\t:\f v w", {{"k", "v w"}}},
      {"only one separator is taken", "k==v", {{"k", "=v"}}},
      {"a second separator after blanks", "k : = v", {{"k", "= v"}}},
      {"escaped equals stays in the key", "k\\=x=v", {{"k\\=x", "v"}}},
      {"escaped space stays in the key", "k\\ x=v", {{"k\\ x", "v"}}},
      {"an escaped backslash escapes nothing", "k\\\\=v", {{"k\\\\", "v"}}},
      {"backslashes kept in values, no continuation", "k=a\\\nb=c", {{"k", "a\\"}, {"b", "c"}}},
      {"key alone", "k", {{"k", ""}}},
      {"key and separator", "k=", {{"k", ""}}},
      {"comment", "# a note", {{"# a note", ""}}},
      {"the same comment twice", "# a note\n# a note", {{"# a note", ""}, {"# a note#", ""}}},
      {"empty lines", "\n\n", {{"#", ""}, {"##", ""}}},
      {"a bare # and an empty line", "#\n\n", {{"#", ""}, {"##", ""}}},
      {"leading blanks give an empty key", "  k=v", {{"#", "k=v"}}},
      {"leading blanks after an empty line", "\n  k=v", {{"#", ""}, {"##", "k=v"}}},
      {"the later of two settings wins, in its place", "a=1\nb=2\na=3", {{"b", "2"}, {"a", "3"}}},
      {"every line end", "a=1\r\nb=2\rc=3\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {"byte order mark", "\xEF\xBB\xBFk=v", {{"k", "v"}}},
      {"UTF-8 text", "名前=ペロリン", {{"名前", "ペロリン"}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    const PropertyOper properties(Write(c.text));
    EXPECT_EQ(EntriesOf(properties), c.expected) << c.what;
    EXPECT_EQ(properties.Count(), c.expected.size()) << c.what;
  }
}

TEST_F(PropertyOperTest, SaveWritesEveryLineBackInItsPlace) {
  const std::string file = Write(
      "# settings\n"
      "name = Pelorin\n"
      "\n"
      "# settings\n"
      "   indented=1\n"
      "\n"
      "level:3\n"
      "name=Again\n");
  PropertyOper properties(file);
  properties.Add("added", "yes");
  properties.Save();
  // The blank third line became "#" and the repeated comment "# settings#". The indented line took
  // the key "##" but is written as its value alone, so the next blank line became "###". The first
  // "name" is gone because the later one replaced it, and the colon is written as an equals sign.
  const std::string saved =
      "# settings\n"
      "#\n"
      "# settings#\n"
      "indented=1\n"
      "###\n"
      "level=3\n"
      "name=Again\n"
      "added=yes\n";
  EXPECT_EQ(Slurp(file), saved);

  // Saving what was saved changes nothing more.
  PropertyOper again(file);
  // The made-up keys are now real text in the file, and each is unique, so reading them again adds
  // no more marks.
  again.Save();
  EXPECT_EQ(Slurp(file), saved);
}

TEST_F(PropertyOperTest, AddAndUpdateMoveAKeyToTheEnd) {
  PropertyOper properties(Write("a=1\nb=2\nc=3"));
  // From a, b, c, updating a gives b, c, a; adding the existing b then gives c, a, b with its new
  // value.
  properties.Update("a", "10");
  properties.Add("b", "20");
  EXPECT_EQ(EntriesOf(properties), (Entries{{"c", "3"}, {"a", "10"}, {"b", "20"}}));

  // A rewritten order is what Save follows; a key the table lacks is written empty.
  properties.List() = {"b", "x"};
  // Keys a and c still have values but are no longer listed, so they aren't written.
  properties.Save();
  EXPECT_EQ(Slurp(properties.fileName), "b=20\nx=\n");
  // The key is already listed, so giving it a value must not list it twice.
  properties.Add("x", "1");
  EXPECT_EQ(properties.Keys(), (std::vector<std::string>{"b", "x"}));
}

TEST_F(PropertyOperTest, HugeLinesAndManyBlankLinesAreReadWhole) {
  const std::string huge(std::size_t{4} * 1024 * 1024, 'v');
  PropertyOper properties(Write("k=" + huge + "\nnext=1"));
  ASSERT_NE(properties.TryGet("k"), nullptr);
  EXPECT_EQ(properties.TryGet("k")->size(), huge.size());
  EXPECT_EQ(EntriesOf(properties).back(), (std::pair<std::string, std::string>{"next", "1"}));

  // Each blank line takes the next run of "#"s, also between other lines.
  std::string text;
  for (int i = 0; i < 3000; ++i) text += i % 2 == 0 ? "\n" : "# same\n";
  const PropertyOper blanks(Write(text));
  // An assertion, because the indexes below are valid only if all 3000 entries exist.
  ASSERT_EQ(blanks.Count(), 3000u);
  // Even lines are blank, so index 2998 is the 1500th blank line and has 1500 marks. Index 2999 is
  // the 1500th "# same"; the first needed no mark, so it has 1499.
  EXPECT_EQ(blanks.Keys()[2998], std::string(1500, '#'));
  EXPECT_EQ(blanks.Keys()[2999], "# same" + std::string(1499, '#'));
}

TEST_F(PropertyOperTest, BadFilesFailNamingTheFileAndLineAndChangeNothing) {
  struct Case {
    const char* what;
    std::string text;
    std::string expectedLine;  // empty: the error names no line
  };
  const std::vector<Case> cases = {
      {"invalid UTF-8", "a=1\nb=2\nc=\xFF\xFE", "line 3"},
      {"truncated inside a character", "a=1\nname=\xE3\x83", "line 2"},
      {"overlong encoding", "a=\xC0\xAF", "line 1"},
      {"surrogate half", "a=\xED\xA0\x80", "line 1"},
      {"past U+10FFFF", "a=\xF4\x90\x80\x80", "line 1"},
      {"binary",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       "line 1"},
      {"NUL inside a later line", std::string("a=1\r\nb=\0", 8), "line 2"},
      {"newlines alone, too many", std::string(6000, '\n'), "line 5794 makes more than"},
  };
  for (const Case& c : cases) {
    // Starts with one entry, so the check after the failed Load can tell whether anything was
    // replaced.
    PropertyOper properties(Write("kept=1"));
    const std::string bad = Write(c.text, "bad.properties");
    try {
      properties.Load(bad);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const Failure& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find(bad), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expectedLine), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(EntriesOf(properties), (Entries{{"kept", "1"}})) << c.what;
  }

  const std::string missing = (scratch.Root() / "none.properties").string();
  try {
    // The constructor itself loads the file, so the failure comes before there is an object.
    PropertyOper properties(missing);
    ADD_FAILURE() << "a missing file was loaded";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "Could not find file '" + missing + "'.");
  }
}

TEST_F(PropertyOperTest, AFailedSaveKeepsThePreviousFile) {
  const std::string file = Write("old=1\n");
  struct Case {
    const char* what;
    std::string key;
    std::string value;
    rlim_t fileSizeLimit;  // 0: none
  };
  // The first value is far longer than the 64-byte limit, so writing fails. The other two hold a
  // line end inside an entry; written out, "one\ninjected=1" would read back as two settings. A
  // lone "\r" ends a line as well, so it is refused in keys too.
  const std::vector<Case> cases = {
      {"the disk is full", "big", std::string(8192, 'x'), 64},
      {"a value holds a line break", "key", "one\ninjected=1", 0},
      {"a key holds a line break", "key\rinjected", "1", 0},
  };
  for (const Case& c : cases) {
    // Reads the file afresh in each round, so every case also depends on the one before having
    // left it intact.
    PropertyOper properties(file);
    properties.Add(c.key, c.value);
    try {
      if (c.fileSizeLimit > 0) {
        // The limit's scope is this block alone, which is left even when Save throws, so the check
        // of the file afterwards runs outside it.
        FileSizeLimit limit(c.fileSizeLimit);
        properties.Save();
      } else {
        properties.Save();
      }
      ADD_FAILURE() << c.what << ": saved";
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(file), std::string::npos) << c.what << ": " << failure.what();
    }
    EXPECT_EQ(Slurp(file), "old=1\n") << c.what;
  }

  // A folder that can't be written: a file stands where the folder should be.
  scratch.Write("notafolder", "x");
  // Loaded from a good file first; only then is `fileName` pointed at a path that can't exist, so
  // the exception can come only from Save.
  PropertyOper properties(file);
  properties.fileName = (scratch.Root() / "notafolder" / "game.properties").string();
  EXPECT_THROW(properties.Save(), Failure);
  EXPECT_EQ(Slurp(scratch.Root() / "notafolder"), "x");
}

}  // namespace
}  // namespace pelorin::testing
