#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace pelorin::engine {

class Font;

/// Where text sits in its rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// One character placed: its pen position on the baseline, in the rect's space.
struct PlacedGlyph {
  char32_t codepoint;
  Vector2 pen;
};

/// One line: a run of the placed glyphs, its width without trailing spaces, its baseline.
struct TextLine {
  std::size_t first = 0;
  std::size_t count = 0;
  float left = 0.0f;
  float width = 0.0f;
  float baseline = 0.0f;
};

/// Breaks text into lines that fit a rect's width (at spaces; inside a word only when the word alone is
/// too wide) and aligns them inside the rect. Text taller than the rect overflows it, keeping the anchor.
class TextLayout {
 public:
  struct Settings {
    float size = 36.0f;  ///< em size, in the rect's units
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;          ///< off: lines break only at '\n' and may run past the rect's sides
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
  };

  static TextLayout Build(const Font& font, std::u32string_view text, const Rect& rect, const Settings& settings);

  const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
  const std::vector<TextLine>& Lines() const { return _lines; }
  /// The box the lines take: from the leftmost line start to the rightmost end, from the first line's
  /// ascent to the last line's descent.
  const Rect& Bounds() const { return _bounds; }

 private:
  std::vector<PlacedGlyph> _glyphs;
  std::vector<TextLine> _lines;
  Rect _bounds;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::TextAnchor, "Pelorin.TextAnchor",
                   {{"UpperLeft", 0},
                    {"UpperCenter", 1},
                    {"UpperRight", 2},
                    {"MiddleLeft", 3},
                    {"MiddleCenter", 4},
                    {"MiddleRight", 5},
                    {"LowerLeft", 6},
                    {"LowerCenter", 7},
                    {"LowerRight", 8}});
