// TrueType fonts: loaded, measured and rasterised into the glyph atlas as text is drawn.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/ui/Font.h"

using namespace pelorin;

// Stores the input as a font file, loads it, and takes metrics, advances, kerning and glyphs at
// size 32 from whatever loads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const auto file = resources.Write("fonts/Fuzz.ttf", data, size);
  testing::ExpectReadOrFailure([&] {
    const auto font = engine::Font::Load(file);
    volatile float metrics = font->Ascent(32.0f) + font->Descent(32.0f) + font->LineHeight(32.0f);
    // An accented letter and a CJK ideograph join the ASCII so that characters a font may lack are
    // measured too.
    for (const char32_t c : {U'A', U'V', U'g', U'0', U' ', U'\u00e9', U'\u4e2d'}) {
      metrics = metrics + font->Advance(c, 32.0f) + font->Kerning(U'A', c, 32.0f);
      if (font->HasGlyph(c)) font->GetGlyph(c, 32);
    }
    (void)metrics;
  });
  return 0;
}
