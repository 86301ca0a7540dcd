/*
 * Checks that image files decode to RGBA pixels stored from the bottom row up, and that bad data
 * or bad names end in a Failure. The shipped art is sampled at chosen pixels, while broken images
 * are built in memory and passed straight to the decoder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/ui/TextureFile.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Points at the four bytes of one pixel, with y counted from the bottom row. There is no range
// check, so x and y must lie inside the texture.
const std::uint8_t* PixelAt(const Texture& t, int x, int y) {
  return &t.Pixels()[(static_cast<std::size_t>(y) * t.Width() + x) * 4];
}

TEST(TextureFileTest, ShippedArtReadsAsRgbaWithItsBottomRowFirst) {
  // The button's darker lip is at the bottom of the picture, so it must land in the first rows.
  const TexturePtr button = TextureFile::LoadByName("button");
  ASSERT_EQ(button->Width(), 64);
  ASSERT_EQ(button->Height(), 64);
  EXPECT_FALSE(button->IsRenderTarget());
  EXPECT_LT(PixelAt(*button, 32, 2)[0], 220) << "lip at the bottom";
  EXPECT_EQ(PixelAt(*button, 32, 40)[0], 255) << "white face above it";
  EXPECT_EQ(PixelAt(*button, 32, 40)[3], 255);
  EXPECT_EQ(PixelAt(*button, 0, 0)[3], 0) << "rounded corners are transparent";

  // Clear pixels of the white icons are white too: bilinear filtering at an edge must not pull in black.
  const TexturePtr gear = TextureFile::LoadByName("gear");
  for (int x : {0, 5, 127}) {  // along the bottom edge, clear of the lower tooth
    EXPECT_EQ(PixelAt(*gear, x, 0)[3], 0);
    EXPECT_EQ(PixelAt(*gear, x, 0)[0], 255);
  }

  const TexturePtr coin = TextureFile::LoadByName("coin");
  // A third of the height above the centre, which is up in the picture because rows run from the
  // bottom.
  const std::uint8_t* rim = PixelAt(*coin, coin->Width() / 2, coin->Height() / 2 + coin->Height() / 3);
  EXPECT_GT(rim[0], 200);
  EXPECT_LT(rim[2], 150) << "gold, not grey";
}

// Builds just the start of a PNG, with no pixel data after it. Width and height are written high
// byte first, so 16 becomes 0, 0, 0, 16.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  for (std::uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(b);
  return bytes;
}

TEST(TextureFileTest, BrokenImagesFailNamingTheImage) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"header only", PngHeader(16, 16)},
      {"huge", PngHeader(100000, 1)},
      {"no width", PngHeader(0, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      TextureFile::Decode(c.bytes.data(), c.bytes.size(), "sample.png");
      // Reached when Decode() returns without throwing, which is itself the failure. An exception
      // of another type would not be caught here and fails the test as well.
      ADD_FAILURE() << "decoded";
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find("sample.png"), std::string::npos) << failure.what();
    }
  }
}

TEST(TextureFileTest, NamesOutsideTheImageFolderOrMissingFail) {
  // Besides a missing image, this tries a path that climbs out of the folder and an absolute one;
  // each must throw, not load.
  for (const char* name : {"no_such_image", "../scenes/Start", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(TextureFile::LoadByName(name), Failure);
  }
}

}  // namespace
}  // namespace pelorin::testing
