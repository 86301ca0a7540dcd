/*
 * Loads fonts from disk and checks that sound ones give glyphs, advances and kerning, and that
 * damaged ones are refused with a message naming the file and the fault. The damaged fonts are
 * made from the shipped one: each case copies its bytes, overwrites a few fields, writes the
 * result to a temporary file and loads that. The helpers at the top find those fields by walking
 * the TrueType tables, so the cases hold no fixed file offsets for them.
 */
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// TrueType stores numbers with the high byte first, so the bytes 01 02 read as 258. Access through
// at() throws on a position outside the file instead of reading past it.
std::uint32_t U16(const Bytes& b, std::size_t at) { return (b.at(at) << 8) | b.at(at + 1); }
std::uint32_t U32(const Bytes& b, std::size_t at) { return (U16(b, at) << 16) | U16(b, at + 2); }
// Keeps the low 16 bits of the value, high byte first, and leaves the size of the file unchanged.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b.at(at) = static_cast<std::uint8_t>(v >> 8);
  b.at(at + 1) = static_cast<std::uint8_t>(v);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v >> 16);
  Put16(b, at + 2, v & 0xFFFF);
}

// The record of a table in the font's directory.
std::size_t RecordOf(const Bytes& font, const std::string& tag) {
  // The table count is at byte 4 and the records start at byte 12, 16 bytes each, so record 2
  // starts at byte 44. A record opens with its four-letter tag and holds the table's offset at +8
  // and its length at +12.
  for (std::size_t i = 0; i < U16(font, 4); ++i)
    if (std::string(font.begin() + 12 + 16 * i, font.begin() + 16 + 16 * i) == tag) return 12 + 16 * i;
  throw std::runtime_error("no table " + tag);
}
std::size_t TableOf(const Bytes& font, const std::string& tag) { return U32(font, RecordOf(font, tag) + 8); }

// Where glyph g's outline starts in the file and how long it is.
std::pair<std::size_t, std::size_t> OutlineOf(const Bytes& font, std::size_t g) {
  const std::size_t loca = TableOf(font, "loca"), glyf = TableOf(font, "glyf");
  // The head table tells how glyph locations are stored: as 32-bit byte offsets, or as 16-bit
  // values of half the offset, so that a stored 50 means byte 100.
  const bool wide = U16(font, TableOf(font, "head") + 50) == 1;
  const std::size_t from = wide ? U32(font, loca + 4 * g) : 2 * U16(font, loca + 2 * g);
  // The next glyph's start is this one's end, so a glyph without an outline comes out with length
  // zero.
  const std::size_t to = wide ? U32(font, loca + 4 * g + 4) : 2 * U16(font, loca + 2 * g + 2);
  return {glyf + from, to - from};
}

// The first simple glyph of at least `size` bytes.
std::size_t SimpleGlyph(const Bytes& font, std::size_t size) {
  // Starts past glyph 0. A glyph begins with its signed contour count, which is negative for a
  // composite and so needs the cast before the comparison. The length is tested first, which
  // passes over glyphs without an outline.
  for (std::size_t g = 1;; ++g) {
    const auto [at, length] = OutlineOf(font, g);
    if (length >= size && static_cast<std::int16_t>(U16(font, at)) > 0) return g;
  }
}

// The Unicode character map the rasteriser reads: the last of the Windows Unicode and Unicode maps.
std::size_t UnicodeMap(const Bytes& font) {
  const std::size_t cmap = TableOf(font, "cmap");
  // Stays zero when no suitable map exists. Otherwise each match replaces the one before, which
  // makes the last one win.
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < U16(font, cmap + 2); ++i) {
    const std::size_t record = cmap + 4 + 8 * i;
    const std::uint32_t platform = U16(font, record), encoding = U16(font, record + 2);
    if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) chosen = cmap + U32(font, record + 4);
  }
  return chosen;
}

// Points every Unicode map at the Windows BMP map (format 4), so that it is the one read.
void UseBmpMap(Bytes& font) {
  // Works in two passes because the BMP map may be listed after records that have to point at it.
  // Platform 1 records are left as they are. Offsets in the records count from the start of the
  // cmap table, so one can be copied into another unchanged.
  const std::size_t cmap = TableOf(font, "cmap");
  std::uint32_t bmp = 0;
  for (std::size_t i = 0; i < U16(font, cmap + 2); ++i)
    if (U16(font, cmap + 4 + 8 * i) == 3 && U16(font, cmap + 6 + 8 * i) == 1) bmp = U32(font, cmap + 8 + 8 * i);
  for (std::size_t i = 0; i < U16(font, cmap + 2); ++i)
    if (U16(font, cmap + 4 + 8 * i) != 1) Put32(font, cmap + 8 + 8 * i, bmp);
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(ResourcePath("fonts/DejaVuSans-Bold.ttf"), std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(in), {});
    // Stops here if the resource could not be read, since the tests would otherwise edit an empty
    // buffer.
    ASSERT_GT(shipped.size(), 1000u);
  }
  // Removing a file that was never written is no error, so a test that fails early still tears
  // down quietly.
  void TearDown() override { std::filesystem::remove(path); }

  void Write(const Bytes& bytes) {
    // Truncates, so that a short case leaves no tail of the longer file written before it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  Bytes shipped;
  // The seed and the fixture's address go into the name to keep test runs from sharing one file.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("pelorin-font-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".ttf");
};

TEST_F(FontTest, TheShippedFontsPassTheirCheckAndDraw) {
  for (const std::filesystem::path& file : {ResourcePath("fonts/DejaVuSans-Bold.ttf"),
                                            std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}) {
    const auto font = Font::Load(file);
    EXPECT_TRUE(font->HasGlyph(U'A')) << file;
    EXPECT_GT(font->Advance(U'W', 32), 10.0f) << file;
    EXPECT_LT(font->Kerning(U'A', U'V', 32), 0.0f) << file << ": the pair kerns";
    EXPECT_FALSE(font->GetGlyph(U'A', 32).slot.page == nullptr) << file;
  }
  // Read through its other map, as fonts without a full Unicode map are.
  Bytes bmp = shipped;
  UseBmpMap(bmp);
  Write(bmp);
  const auto font = Font::Load(path);
  EXPECT_TRUE(font->HasGlyph(U'A'));
  // U+1F600 lies above U+FFFF, the highest character a format 4 map can list.
  EXPECT_FALSE(font->HasGlyph(U'\U0001F600')) << "past the map's plane";
}

TEST_F(FontTest, ABrokenFontFailsNamingTheFileBeforeItIsRead) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* expected;
  };
  const Case cases[] = {
      {"empty", [](Bytes& f) { f.clear(); }, "is not a TrueType font: the file is empty"},
      {"a few bytes", [](Bytes& f) { f.resize(11); }, "11 bytes are too few for one"},
      {"no font at all", [](Bytes& f) { f.assign(400, 'x'); }, "is not a TrueType font"},
      {"cut in half", [](Bytes& f) { f.resize(f.size() / 2); }, "past the end of the file"},
      {"more tables than the file holds", [](Bytes& f) { Put16(f, 4, 0xFFFF); }, "lists 65535 tables"},
      {"a table moved past the end", [](Bytes& f) { Put32(f, RecordOf(f, "glyf") + 8, f.size() - 4); },
       "has a table 'glyf' at offset"},
      {"a table longer than the file", [](Bytes& f) { Put32(f, RecordOf(f, "cmap") + 12, 0x7FFFFFFF); },
       "has a table 'cmap' at offset"},
      {"an unknown glyph location format", [](Bytes& f) { Put16(f, TableOf(f, "head") + 50, 7); },
       "unknown glyph location format 7"},
      {"no horizontal metrics", [](Bytes& f) { Put16(f, TableOf(f, "hhea") + 34, 0); }, "no horizontal metrics"},
      {"metrics for fewer glyphs than it has",
       [](Bytes& f) { Put32(f, RecordOf(f, "hmtx") + 12, 4 * U16(f, TableOf(f, "hhea") + 34) - 2); },
       "'hmtx' table shorter than its glyphs need"},
      {"a glyph past its table",
       [](Bytes& f) {
         // The location table has one entry more than there are glyphs. That extra entry, at index
         // glyphs, is the end of the last outline, and it is the one pushed out of range.
         const std::size_t glyphs = U16(f, TableOf(f, "maxp") + 4), loca = TableOf(f, "loca");
         if (U16(f, TableOf(f, "head") + 50) == 1) Put32(f, loca + 4 * glyphs, 0x7FFFFF00);
         else Put16(f, loca + 2 * glyphs, 0xFFFF);
       },
       "outside its 'glyf' table"},
      {"an outline whose instructions run past it",
       [](Bytes& f) {
         const auto [at, length] = OutlineOf(f, SimpleGlyph(f, 20));
         // An outline has a 10-byte header, then two bytes for each contour, then the instruction
         // length. With two contours that length is at byte 14.
         Put16(f, at + 10 + std::size_t{2} * U16(f, at), 0xFFFF);
       },
       "flags past its data"},
      {"contours ending out of order",
       [](Bytes& f) {
         // The damage below needs two contour ends to compare, so this looks for a glyph with at
         // least two contours.
         std::size_t g = 1;
         while (static_cast<std::int16_t>(U16(f, OutlineOf(f, g).first)) < 2) ++g;
         const std::size_t at = OutlineOf(f, g).first;
         // Contour ends must rise. Giving the second the value of the first breaks that with the
         // smallest possible change.
         Put16(f, at + 12, U16(f, at + 10));
       },
       "contour ends out of order"},
      {"a composite glyph made of itself",
       [](Bytes& f) {
         // The header and the one component written below take 16 bytes, so a glyph of 18 holds
         // them without touching its neighbour.
         const std::size_t g = SimpleGlyph(f, 18);
         const std::size_t at = OutlineOf(f, g).first;
         Put16(f, at, 0xFFFF);  // -1 contours: a composite
         Put16(f, at + 10, 0x0002);
         Put16(f, at + 12, static_cast<std::uint32_t>(g));
         Put16(f, at + 14, 0);
       },
       "a composite glyph that contains itself"},
      {"a character map of more groups than it holds", [](Bytes& f) { Put32(f, UnicodeMap(f) + 12, 0x10000000); },
       "has a character map (format 12) past its 'cmap' table"},
      {"a character map searched past its end",
       [](Bytes& f) {
         // Must come first: the offsets used next fit a format 4 map, and the font's preferred map
         // may have another format.
         UseBmpMap(f);
         Put16(f, UnicodeMap(f) + 12, 0xFFFE);
       },
       "search fields don't match its segments"},
      {"a character map whose glyph list lies past it",
       [](Bytes& f) {
         UseBmpMap(f);
         // The map stores twice its segment count, hence the division. Three arrays of two bytes
         // per segment and 16 other bytes precede the glyph list offsets, so with 3 segments the
         // first one is at byte 34.
         const std::size_t map = UnicodeMap(f), segments = U16(f, map + 6) / 2;
         Put16(f, map + 16 + 6 * segments, 0xFFF0);  // the first segment's glyph list
       },
       "glyph list lies past its 'cmap' table"},
      {"a character map of an unknown format", [](Bytes& f) { Put16(f, UnicodeMap(f), 99); },
       "character map of format 99, which is not supported"},
      {"kerning lookups past their table", [](Bytes& f) { Put16(f, TableOf(f, "GPOS") + 8, 0xFFF0); },
       "has a broken 'GPOS' table"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damage does not add up from one to the next.
    Bytes font = shipped;
    c.damage(font);
    Write(font);
    try {
      Font::Load(path);
      // Reached only when loading did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "loaded a font with " << c.what;
    } catch (const Failure& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
  }
}

}  // namespace
}  // namespace pelorin::testing
