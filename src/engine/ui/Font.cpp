#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/ContentProblem.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/ui/FontTables.h"

// Internal linkage: the debug overlay's library carries its own copy of stb_truetype.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace pelorin::engine {

struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw Failure("Can't open font " + path.string());
  auto impl = std::make_unique<Impl>();
  impl->data.resize(static_cast<std::size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(impl->data.data()), static_cast<std::streamsize>(impl->data.size()));
  if (!file) throw Failure("Can't read font " + path.string());
  // The rasteriser reads wherever the file's offsets point: check them all before it reads one.
  if (const std::string problem = FontTablesProblem(impl->data); !problem.empty())
    throw Failure("Font " + path.string() + " " + problem);
  const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset))
    throw Failure("Font " + path.string() + " is not a TrueType font");
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::LoadDefault() {
  const std::filesystem::path shipped = ResourcePath("fonts/DejaVuSans.ttf");
  if (std::filesystem::exists(shipped)) return Load(shipped);
  return Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

std::shared_ptr<Font> Font::LoadByName(const std::string& name) {
  const std::filesystem::path path = FindAssetFile(kAssetFolder, name);
  if (path.empty()) throw Failure("No font '" + name + "' in " + std::string(kAssetFolder) + "/");
  return Load(path);
}

Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Font::~Font() = default;

int Font::GlyphOf(char32_t codepoint) const {
  // A character map may name glyphs the font doesn't have; the metrics tables end at the last one.
  if (codepoint > 0x10FFFF) return 0;
  const int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
  return index >= 0 && index < _impl->info.numGlyphs ? index : 0;
}

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&_impl->info, size); }
float Font::Ascent(float size) const { return _impl->ascent * Scale(size); }
float Font::Descent(float size) const { return -_impl->descent * Scale(size); }
float Font::LineHeight(float size) const { return (_impl->ascent - _impl->descent + _impl->lineGap) * Scale(size); }

float Font::Advance(char32_t codepoint, float size) const {
  auto it = _advances.find(codepoint);
  if (it == _advances.end()) {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_impl->info, GlyphOf(codepoint), &advance, &bearing);
    it = _advances.emplace(codepoint, advance).first;
  }
  return it->second * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!_impl->info.kern && !_impl->info.gpos) return 0.0f;
  return stbtt_GetGlyphKernAdvance(&_impl->info, GlyphOf(left), GlyphOf(right)) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const { return GlyphOf(codepoint) != 0; }

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 256);
  const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

  Glyph glyph;
  const float scale = Scale(static_cast<float>(pixelSize));
  int x0, y0, x1, y1;
  const int index = GlyphOf(codepoint);
  stbtt_GetGlyphBitmapBox(&_impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  // A glyph whose box is larger than an atlas page can't be kept; its box may be any a file says.
  if (w > 0 && h > 0 && w <= _atlas.PageSize() && h <= _atlas.PageSize()) {
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&_impl->info, bitmap.data(), w, h, w, scale, scale, index);
    glyph.slot = _atlas.Add(w, h, bitmap.data(), w);
    // stb's boxes grow downwards from the baseline; ours grow up.
    glyph.boxMin = Vector2(x0, -y1);
    glyph.boxMax = Vector2(x1, -y0);
  }
  return _glyphs.emplace(key, glyph).first->second;
}

namespace {

// The content check reads every font file a scene names, as the game would.
[[maybe_unused]] const bool kFileCheckRegistered = RegisterAssetFileCheck(
    Font::kAssetFolder, [](const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
      try {
        Font::Load(file);
      } catch (const Failure& failure) {
        problems.push_back({file.string(), 0, "", failure.what()});
      }
    });

}  // namespace

}  // namespace pelorin::engine
