/*
 * Tests text from decoding UTF-8 through line breaking and alignment to the glyph quads that are
 * drawn. Layout tests ask a label for its layout straight after setting its properties, without
 * running a frame, and measure in units around the label's centred pivot. Drawing tests run a
 * frame and then read the draw list, where each character with ink is one quad and spaces give
 * none. The last tests cover labels drawn for a single frame and fonts looked up by name.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

class TextTest : public UiFixture {
 protected:
  // Puts the label in the middle of the screen with a centred pivot, so local (0, 0) is the middle
  // of its rect. No font is named, which leaves the default one.
  Text& Label(const std::string& text, Vector2 size, TextAnchor anchor = TextAnchor::UpperLeft, float fontSize = 40) {
    Entity& e = Element("label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Text& t = e.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetAlignment(anchor);
    return t;
  }

  /// The characters of one line, as UTF-32.
  static std::u32string LineText(const TextLayout& layout, const TextLine& line) {
    std::u32string s;
    // A line is a range in the glyph array shared by the whole layout, so its characters start at
    // line.first and not at 0.
    for (std::size_t i = 0; i < line.count; ++i) s.push_back(layout.Glyphs()[line.first + i].codepoint);
    return s;
  }
};

TEST_F(TextTest, WrapsAtSpacesInsideTheRectWidth) {
  const std::string sentence = "the quick brown fox jumps over the lazy dog";
  Text& label = Label(sentence, {300, 400});
  const TextLayout& layout = label.GetLayout();
  ASSERT_GT(layout.Lines().size(), 1u);
  std::u32string joined;
  for (const TextLine& line : layout.Lines()) {
    EXPECT_LE(line.width, 300.0f + 1e-3f);
    // The space at a break belongs to neither line's glyphs, so it has to be put back between two
    // lines.
    if (!joined.empty()) joined += U' ';
    joined += LineText(layout, line);
  }
  // Every break fell on a space: putting the spaces back gives the sentence again.
  EXPECT_EQ(joined, DecodeUtf8(sentence));
  // Lines are filled greedily: the next line's first word would not have fitted.
  const auto& font = ui.DefaultFont();
  const TextLine& first = layout.Lines()[0];
  const TextLine& second = layout.Lines()[1];
  const std::u32string next = LineText(layout, second);
  // Measured at 40, the font size Label() uses unless told otherwise; the two must stay equal for
  // the comparison to hold.
  float withNextWord = first.width + font.Advance(U' ', 40);
  // If the second line is a single word, find() gives npos and substr() takes the whole line.
  for (char32_t c : next.substr(0, next.find(U' '))) withNextWord += font.Advance(c, 40);
  EXPECT_GT(withNextWord, 300.0f);
}

TEST_F(TextTest, AWordWiderThanTheRectBreaksInsideAndNewlinesAlwaysBreak) {
  Text& label = Label("Supercalifragilistic", {120, 400});
  const TextLayout& layout = label.GetLayout();
  ASSERT_GT(layout.Lines().size(), 1u);
  std::size_t glyphs = 0;
  for (const TextLine& line : layout.Lines()) {
    EXPECT_LE(line.width, 120.0f + 1e-3f);
    // Each line must take at least one glyph, and the sum below shows that breaking inside a word
    // neither drops nor repeats a letter.
    EXPECT_GT(line.count, 0u);
    glyphs += line.count;
  }
  EXPECT_EQ(glyphs, std::string("Supercalifragilistic").size());

  // Two newlines in a row leave an empty line that counts too: "one", "two", an empty one and
  // "four".
  label.SetText("one\ntwo\n\nfour");
  EXPECT_EQ(label.GetLayout().Lines().size(), 4u);
  // Without wrapping the text stays on one line and may run past the width of its rect.
  label.SetWrapping(false);
  label.SetText("a line much longer than its rect is wide");
  ASSERT_EQ(label.GetLayout().Lines().size(), 1u);
  EXPECT_GT(label.GetLayout().Lines()[0].width, 120.0f);
}

TEST_F(TextTest, AlignsInsideItsRect) {
  const Rect rect{{-200, -100}, {200, 100}};
  const struct {
    TextAnchor anchor;
    int column, row;  // 0 left/top, 1 centre, 2 right/bottom
  } cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
               {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
               {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2}};
  Text& label = Label("Level 12\nwon", rect.Size());
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    label.SetAlignment(c.anchor);
    const TextLayout& layout = label.GetLayout();
    ASSERT_EQ(layout.Lines().size(), 2u);
    for (const TextLine& line : layout.Lines()) {
      // One distance for each column: left edge, middle and right edge. The one for the case's
      // column must be zero, for both lines separately, since "Level 12" and "won" differ in
      // width.
      const float edges[] = {line.left - rect.min.x, line.left + line.width / 2 - rect.Center().x,
                             line.left + line.width - rect.max.x};
      EXPECT_NEAR(edges[c.column], 0.0f, 1e-3f);
    }
    const Rect b = layout.Bounds();
    // Vertically the lines are placed as one block, so the bounds of the whole layout are compared
    // with the top, middle or bottom of the rect.
    const float vertical[] = {b.max.y - rect.max.y, b.Center().y - rect.Center().y, b.min.y - rect.min.y};
    EXPECT_NEAR(vertical[c.row], 0.0f, 1e-3f);
    EXPECT_GT(layout.Lines()[0].baseline, layout.Lines()[1].baseline);
  }
}

TEST_F(TextTest, DrawsAlphaMaskGlyphsInsideItsRectInItsColour) {
  Text& label = Label("Claim your reward now!", {300, 200}, TextAnchor::MiddleCenter, 48);
  label.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
  for (const Vector2 screen : {Vector2(1080, 1920), Vector2(540, 960)}) {
    SCOPED_TRACE(screen.x);
    SetScreen(screen);
    world.Frame();
    const Rect r = label.GetRectTransform()->GetScreenRect();
    const auto& quads = ui.GetDrawList().quads;
    ASSERT_EQ(quads.size(), std::string("Claimyourrewardnow!").size());  // spaces have no ink
    for (const Quad2D& q : quads) {
      EXPECT_TRUE(q.alphaMask);
      ASSERT_TRUE(q.texture);
      EXPECT_EQ(q.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
      // A pixel of slack for antialiased ink at the glyph edges.
      EXPECT_GE(q.min.x, r.min.x - 1);
      EXPECT_LE(q.max.x, r.max.x + 1);
      EXPECT_GE(q.min.y, r.min.y - 1);
      EXPECT_LE(q.max.y, r.max.y + 1);
      // The atlas holds coverage where the glyph is: some texel in the quad's uv box has ink.
      const Texture& page = *q.texture;
      // The uv box is scaled to texels and searched row by row until one is found with ink. A
      // texel takes four bytes, and the coverage is read from the fourth, its alpha.
      bool ink = false;
      for (int y = int(q.uvMin.y * page.Height()); y < int(q.uvMax.y * page.Height()) && !ink; ++y)
        for (int x = int(q.uvMin.x * page.Width()); x < int(q.uvMax.x * page.Width()) && !ink; ++x)
          ink = page.Pixels()[(std::size_t(y) * page.Width() + x) * 4 + 3] > 128;
      EXPECT_TRUE(ink);
    }
  }
}

TEST_F(TextTest, LayoutFollowsChangesOfTextSizeAndRect) {
  Text& label = Label("100", {200, 80});
  const TextLayout* first = &label.GetLayout();
  const float width = first->Lines()[0].width;
  label.SetText("100");
  EXPECT_FLOAT_EQ(label.GetLayout().Lines()[0].width, width);
  label.SetText("100000");
  EXPECT_GT(label.GetLayout().Lines()[0].width, width);
  // Six digits at 40 are about twice as wide as the first three. Halving the font size brings them
  // back to about the first width, well below twice that.
  label.SetFontSize(20);
  EXPECT_LT(label.GetLayout().Lines()[0].width, width * 2);
  // A new rect size relayouts too: centred text follows the rect's middle.
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.GetRectTransform()->SetSizeDelta({600, 80});
  world.Frame();
  const TextLine& line = label.GetLayout().Lines()[0];
  EXPECT_NEAR(line.left + line.width / 2, 0.0f, 1e-3f);
}

// The valid cases cover sequences of one to four bytes. A malformed sequence becomes a single
// U+FFFD however many bytes it has: the three bytes of the surrogate give one. When adding cases,
// mind that a \x escape takes in all hex digits after it, so the next character must not be one.
TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
  const struct {
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"plain", U"plain"},         {"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x99\x82", U"h\u00E9llo \u20AC \U0001F642"},
      {"\x80x", U"\uFFFDx"},        // stray continuation
      {"\xC3", U"\uFFFD"},          // truncated at the end
      {"\xC0\xAF", U"\uFFFD"},      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
      {"\xE2\x82x", U"\uFFFDx"},    // truncated in the middle keeps the next character
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST_F(TextTest, ImmediateLabelsDrawOnTopForOneFrameOnly) {
  Box("panel", {0, 0}, {1080, 1920});
  world.Frame();
  ui.DrawLabel({{500, 1700}, {700, 1900}}, "FPS: 60", 40, {1, 0.5f, 0, 1});
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  // The panel gives the first quad and the label six more, as its space has no ink. The label's
  // quads come after the panel's and so lie on top.
  ASSERT_EQ(quads.size(), 1u + std::string("FPS:60").size());
  EXPECT_FALSE(quads.front().alphaMask);
  for (std::size_t i = 1; i < quads.size(); ++i) {
    EXPECT_TRUE(quads[i].alphaMask);
    EXPECT_EQ(quads[i].color, (Color{1, 0.5f, 0, 1}));
    EXPECT_GE(quads[i].min.x, 499);
    EXPECT_LE(quads[i].max.y, 1901);
    // At size 40 the text stays in the upper half of a rect that reaches from 1700 to 1900.
    EXPECT_GT(quads[i].min.y, 1800) << "top-aligned in its rect";
  }
  // DrawLabel() is not called again before this frame, so just the panel remains.
  world.Frame();
  EXPECT_EQ(ui.GetDrawList().quads.size(), 1u);
}

TEST_F(TextTest, NamedFontsComeFromTheFontFolderAndFallBackToTheDefault) {
  Text& plain = Label("1234567890", {1000, 200});
  Text& bold = Label("1234567890", {1000, 200});
  bold.SetFontName(std::string("DejaVuSans-Bold"));
  const std::shared_ptr<Font> boldFont = ui.FindFont("DejaVuSans-Bold");
  ASSERT_TRUE(boldFont);
  EXPECT_EQ(ui.FindFont("DejaVuSans-Bold"), boldFont) << "loaded once, shared";
  ASSERT_EQ(bold.GetLayout().Lines().size(), 1u);
  // Bold figures are wider: the layout was made with the named font's advances.
  EXPECT_GT(bold.GetLayout().Lines()[0].width, plain.GetLayout().Lines()[0].width + 1.0f);
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  // Ten digits from each label. The first and last quad therefore belong to different labels,
  // which lets their textures stand for the two fonts.
  ASSERT_EQ(quads.size(), 20u);
  EXPECT_NE(quads.front().texture, quads.back().texture) << "each font draws from its own atlas";

  bold.SetFontName(std::string("NoSuchFont"));
  // Two frames with the unknown name must still log the error just once.
  world.Frame();
  world.Frame();
  EXPECT_FLOAT_EQ(bold.GetLayout().Lines()[0].width, plain.GetLayout().Lines()[0].width);
  EXPECT_EQ(world.log.Count(LogLevel::Error, "No font 'NoSuchFont' in fonts/"), 1);
}

}  // namespace
}  // namespace pelorin::testing
