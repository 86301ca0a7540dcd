#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Pelorin {

/// A text label: UTF-8 text in the graphic's colour, laid out inside its rect. The layout is kept
/// until the text, its settings or the rect's size change.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// Em size in canvas units.
  float GetFontSize() const { return _settings.size; }
  void SetFontSize(float size);
  TextAnchor GetAlignment() const { return _settings.anchor; }
  void SetAlignment(TextAnchor anchor);
  /// Whether lines wrap at the rect's width.
  bool IsWrapping() const { return _settings.wrap; }
  void SetWrapping(bool wrap);
  /// Multiple of the font's line height between baselines.
  float GetLineSpacing() const { return _settings.lineSpacing; }
  void SetLineSpacing(float spacing);
  /// The font; none means the interface system's default font.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);

  /// The layout for the rect transform's current rect (recomputed when stale); empty without a font.
  const TextLayout& GetLayout();

  void Populate(UiDrawContext& context, const Rect& rect) override;

 private:
  struct GlyphQuad {
    Rect local;
    AtlasSlot slot;
  };
  Font* ResolveFont();
  void Relayout(const Rect& rect);
  void Rasterise(int pixelSize);

  std::string _text;
  TextLayout::Settings _settings;
  std::shared_ptr<Font> _font;

  TextLayout _layout;
  Font* _laidOutFont = nullptr;
  Rect _laidOutRect;
  bool _layoutDirty = true;
  std::vector<GlyphQuad> _quads;
  int _quadPixelSize = 0;
};

}  // namespace Pelorin
