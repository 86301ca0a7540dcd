/*
 * Breaks text into lines and gives each glyph a pen position inside a rect, y up. BreakLines
 * returns index spans without the newline or space that ended a line, and Build trims, aligns and
 * places them. Both add kerning and advance in the same way, so the widths tested for wrapping
 * agree with the widths placed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"

namespace pelorin::engine {

namespace {

// Half-open, so equal ends mean an empty line.
struct Span {
  std::size_t begin, end;
};

float Measure(const Font& font, std::u32string_view text, Span s, float size) {
  float x = 0.0f;
  for (std::size_t i = s.begin; i < s.end; ++i) {
    if (i > s.begin) x += font.Kerning(text[i - 1], text[i], size);
    x += font.Advance(text[i], size);
  }
  return x;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::vector<Span> BreakLines(const Font& font, std::u32string_view text, float width, const TextLayout::Settings& s) {
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<Span> lines;
  std::size_t start = 0, lastSpace = kNone;
  float x = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({start, i});
      start = i + 1;
      x = 0.0f;
      lastSpace = kNone;
      continue;
    }
    const float advance = font.Advance(c, s.size) + (i > start ? font.Kerning(text[i - 1], c, s.size) : 0.0f);
    // Spaces may hang past the edge; they are trimmed from the line's width anyway.
    if (s.wrap && !IsSpace(c) && i > start && x + advance > width + 1e-3f) {
      // With 10-unit characters and a width of 65, "aaa bbb" overflows at its last b: the first
      // line ends at the space and "bbb" moves down whole.
      if (lastSpace != kNone) {
        lines.push_back({start, lastSpace});
        start = lastSpace + 1;
      } else {
        // A word too long for the line is cut before this character. The i > start test leaves at
        // least one character on each line, so even a zero width makes progress.
        lines.push_back({start, i});
        start = i;
      }
      lastSpace = kNone;
      // Characters after the break already belong to the new line, so their width is measured
      // afresh before this one is added.
      x = Measure(font, text, {start, i}, s.size);
      if (i > start) x += font.Kerning(text[i - 1], c, s.size);
      x += font.Advance(c, s.size);
      continue;
    }
    if (IsSpace(c)) lastSpace = i;
    x += advance;
  }
  // Added even when empty, so there is at least one span and Build's size() - 1 can't wrap around.
  lines.push_back({start, text.size()});
  return lines;
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::u32string_view text, const Rect& rect, const Settings& s) {
  TextLayout layout;
  const std::vector<Span> spans = BreakLines(font, text, rect.Width(), s);

  const float ascent = font.Ascent(s.size), descent = font.Descent(s.size);
  const float lineHeight = font.LineHeight(s.size) * s.lineSpacing;
  const float blockHeight = ascent + descent + lineHeight * static_cast<float>(spans.size() - 1);
  // Anchors count along rows of three from the top left, so 5 is column 2, row 1: right-aligned,
  // centred vertically.
  const int column = static_cast<int>(s.anchor) % 3, row = static_cast<int>(s.anchor) / 3;
  float top = rect.max.y;
  if (row == 1) top = rect.Center().y + blockHeight * 0.5f;
  else if (row == 2) top = rect.min.y + blockHeight;

  layout._lines.reserve(spans.size());
  layout._glyphs.reserve(text.size());
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (std::size_t l = 0; l < spans.size(); ++l) {
    Span span = spans[l];
    Span trimmed = span;
    while (trimmed.end > trimmed.begin && IsSpace(text[trimmed.end - 1])) --trimmed.end;
    TextLine line;
    line.width = Measure(font, text, trimmed, s.size);
    line.baseline = top - ascent - lineHeight * static_cast<float>(l);
    line.left = rect.min.x;
    if (column == 1) line.left = rect.Center().x - line.width * 0.5f;
    else if (column == 2) line.left = rect.max.x - line.width;
    // Lines refer to their glyphs by index and count in the one shared list, so glyphs must be
    // added in line order.
    line.first = layout._glyphs.size();
    float x = line.left;
    for (std::size_t i = trimmed.begin; i < trimmed.end; ++i) {
      if (i > trimmed.begin) x += font.Kerning(text[i - 1], text[i], s.size);
      layout._glyphs.push_back({text[i], Vector2(x, line.baseline)});
      x += font.Advance(text[i], s.size);
    }
    line.count = layout._glyphs.size() - line.first;
    left = std::min(left, line.left);
    right = std::max(right, line.left + line.width);
    layout._lines.push_back(line);
  }
  layout._bounds = {Vector2(left, top - blockHeight), Vector2(right, top)};
  return layout;
}

}  // namespace pelorin::engine
