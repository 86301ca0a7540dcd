#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace pelorin::engine {

/// A text label: UTF-8 text in the graphic's colour, laid out inside its rect. The layout is kept
/// until the text, its settings or the rect's size change.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// Em size in canvas units.
  float GetFontSize() const { return _fontSize; }
  void SetFontSize(float size);
  TextAnchor GetAlignment() const { return _alignment; }
  void SetAlignment(TextAnchor anchor);
  /// Whether lines wrap at the rect's width.
  bool IsWrapping() const { return _wrap; }
  void SetWrapping(bool wrap);
  /// Multiple of the font's line height between baselines.
  float GetLineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  /// A font set in code; none means the named font, or the interface system's default without one.
  const std::shared_ptr<Font>& GetFont() const { return _customFont; }
  void SetFont(std::shared_ptr<Font> font);
  /// The font of the resources that files name (resources/fonts/<name>.ttf).
  const AssetRef<Font>& GetFontName() const { return _font; }
  void SetFontName(AssetRef<Font> font);

  /// The layout for the rect transform's current rect (recomputed when stale); empty without a font.
  const TextLayout& GetLayout();

  void Populate(UiDrawContext& context, const Rect& rect) override;

  static void Reflect(TypeBuilder<Text>& t);

 private:
  struct GlyphQuad {
    Rect local;
    AtlasSlot slot;
  };
  TextLayout::Settings Settings() const { return {_fontSize, _alignment, _wrap, _lineSpacing}; }
  Font* ResolveFont();
  void Relayout(const Rect& rect);
  void Rasterise(int pixelSize);

  /// UTF-8.
  std::string _text;
  /// Em size, canvas units.
  float _fontSize = TextLayout::Settings{}.size;
  TextAnchor _alignment = TextLayout::Settings{}.anchor;
  /// Whether lines wrap at the rect's width.
  bool _wrap = TextLayout::Settings{}.wrap;
  /// Multiple of the font's line height.
  float _lineSpacing = TextLayout::Settings{}.lineSpacing;
  AssetRef<Font> _font;
  std::shared_ptr<Font> _customFont;
  std::shared_ptr<Font> _namedFont;
  std::string _namedFontLoaded;

  TextLayout _layout;
  Font* _laidOutFont = nullptr;
  Rect _laidOutRect;
  bool _layoutDirty = true;
  std::vector<GlyphQuad> _quads;
  int _quadPixelSize = 0;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Text, "Pelorin.Text");
