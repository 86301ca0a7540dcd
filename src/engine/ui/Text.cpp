/*
 * Draws a string through two cached stages: glyphs placed in canvas units, then quads made for one
 * pixel size. Setters that affect the layout just mark it dirty, and the work waits for Populate
 * or GetLayout. A new layout also discards the quads, while a change of screen scale alone repeats
 * only the second stage. Colour is read at each draw, so changing it rebuilds neither.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace pelorin::engine {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Base<Graphic>();
  PELORIN_FIELD(t, _text);
  PELORIN_FIELD(t, _fontSize);
  PELORIN_FIELD(t, _alignment);
  PELORIN_FIELD(t, _wrap);
  PELORIN_FIELD(t, _lineSpacing);
  PELORIN_FIELD(t, _font);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layoutDirty = true;
}

void Text::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  _layoutDirty = true;
}

void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == _alignment) return;
  _alignment = anchor;
  _layoutDirty = true;
}

void Text::SetWrapping(bool wrap) {
  if (wrap == _wrap) return;
  _wrap = wrap;
  _layoutDirty = true;
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == _lineSpacing) return;
  _lineSpacing = spacing;
  _layoutDirty = true;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  _customFont = std::move(font);
  _layoutDirty = true;
}

void Text::SetFontName(AssetRef<Font> font) {
  if (font == _font) return;
  _font = std::move(font);
  _layoutDirty = true;
}

Font* Text::ResolveFont() {
  if (_customFont) return _customFont.get();
  UiSystem* ui = UiSystem::Of(GetEngine());
  if (!ui) return nullptr;
  if (_font) {
    if (_namedFontLoaded != _font.name) {
      _namedFont = ui->FindFont(_font.name);
      // Stored even when no font was found, so each name is looked up once until it changes.
      _namedFontLoaded = _font.name;
    }
    // A font that can't be loaded was reported once; the text still shows in the default font.
    if (_namedFont) return _namedFont.get();
  }
  return &ui->DefaultFont();
}

void Text::Relayout(const Rect& rect) {
  Font* font = ResolveFont();
  // Fonts are compared by address, which would miss a new font at an old address; SetFont marks
  // the layout dirty regardless.
  if (!_layoutDirty && font == _laidOutFont && rect == _laidOutRect) return;
  _layout = font ? TextLayout::Build(*font, DecodeUtf8(_text), rect, Settings()) : TextLayout{};
  _laidOutFont = font;
  _laidOutRect = rect;
  _layoutDirty = false;
  // Populate never asks for a size below 1, so 0 forces new quads at the next draw.
  _quadPixelSize = 0;
}

const TextLayout& Text::GetLayout() {
  const RectTransform* rt = GetRectTransform();
  Relayout(rt ? rt->GetRect() : Rect{});
  return _layout;
}

void Text::Rasterise(int pixelSize) {
  _quads.clear();
  _quadPixelSize = pixelSize;
  if (!_laidOutFont || _fontSize <= 0.0f) return;
  // Bitmaps are made at the size they land on screen, then scaled back to canvas units.
  const float unitsPerPixel = _fontSize / static_cast<float>(pixelSize);
  for (const PlacedGlyph& g : _layout.Glyphs()) {
    const Glyph& glyph = _laidOutFont->GetGlyph(g.codepoint, pixelSize);
    // A glyph without an atlas page has nothing to draw. Pens are already placed, so skipping it
    // moves no neighbour.
    if (!glyph.slot.page) continue;
    // A 20-unit font made at 40 pixels has 0.5 units per pixel, so a box edge 30 pixels from the
    // pen lands 15 units away.
    _quads.push_back({{g.pen + glyph.boxMin * unitsPerPixel, g.pen + glyph.boxMax * unitsPerPixel}, glyph.slot});
  }
}

void Text::Populate(UiDrawContext& context, const Rect& rect) {
  Relayout(rect);
  // World canvases are authored in pixel-like units; their on-screen size is unknown here.
  const float pixels = context.OnScreen() ? _fontSize * context.PixelsPerUnit() : _fontSize;
  // Rounding lets small scale changes reuse the quads. The lower limit keeps Rasterise from
  // dividing by zero; above 256 the bitmap is stretched to the full size.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(pixels)), 1, 256);
  if (pixelSize != _quadPixelSize) Rasterise(pixelSize);
  const Color color = GetDrawnColor();
  for (const GlyphQuad& q : _quads)
    context.AddQuad(q.local, color, q.slot.page, q.slot.uvMin, q.slot.uvMax, Vector4(0.0f), true);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Text);
