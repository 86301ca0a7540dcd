#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ui/GlyphAtlas.h"

namespace pelorin::engine {

/// A glyph rasterised at one pixel size. The box is in pixels relative to the pen on the baseline,
/// y up; `slot.page` is empty for glyphs with no ink (spaces).
struct Glyph {
  AtlasSlot slot;
  Vector2 boxMin{0.0f};
  Vector2 boxMax{0.0f};
};

/// A TrueType font: metrics at any size and glyph bitmaps rasterised on first use into its own atlas.
/// Sizes are em sizes, in whatever units the caller lays out in.
class Font {
 public:
  /// Files name fonts by their name in resources/fonts ("DejaVuSans-Bold" is its .ttf there).
  static constexpr const char* kAssetFolder = "fonts";

  /// Reads a .ttf file; fails (pelorin::engine::Failure) naming the file when it can't be read or parsed.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  /// DejaVu Sans: resources/fonts/DejaVuSans.ttf when the build ships it, else the system's copy.
  static std::shared_ptr<Font> LoadDefault();
  /// A font of the game's resources by name: "DejaVuSans-Bold" reads resources/fonts/DejaVuSans-Bold.ttf.
  /// Fails when no such font exists or it can't be read.
  static std::shared_ptr<Font> LoadByName(const std::string& name);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Height above the baseline at this size (positive).
  float Ascent(float size) const;
  /// Depth below the baseline at this size (positive).
  float Descent(float size) const;
  /// Baseline to baseline.
  float LineHeight(float size) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasGlyph(char32_t codepoint) const;

  /// The glyph rasterised at a whole pixel size (clamped to 1..256).
  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);

  const GlyphAtlas& Atlas() const { return _atlas; }

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  float Scale(float size) const;
  /// The glyph of a character; 0 (the missing glyph) when the font has none or its map names one past the end.
  int GlyphOf(char32_t codepoint) const;

  std::unique_ptr<Impl> _impl;
  GlyphAtlas _atlas;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  // Advances are looked up for every character of every laid-out line; the font's tables are slow.
  mutable std::unordered_map<char32_t, int> _advances;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Font, "Pelorin.Font");
