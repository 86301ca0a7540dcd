#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/ContentProblem.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"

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
  const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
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

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&_impl->info, size); }
float Font::Ascent(float size) const { return _impl->ascent * Scale(size); }
float Font::Descent(float size) const { return -_impl->descent * Scale(size); }
float Font::LineHeight(float size) const { return (_impl->ascent - _impl->descent + _impl->lineGap) * Scale(size); }

float Font::Advance(char32_t codepoint, float size) const {
  auto it = _advances.find(codepoint);
  if (it == _advances.end()) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(codepoint), &advance, &bearing);
    it = _advances.emplace(codepoint, advance).first;
  }
  return it->second * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right)) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint)) != 0;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 256);
  const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

  Glyph glyph;
  const float scale = Scale(static_cast<float>(pixelSize));
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&_impl->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w > 0 && h > 0) {
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * h);
    stbtt_MakeCodepointBitmap(&_impl->info, bitmap.data(), w, h, w, scale, scale, static_cast<int>(codepoint));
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
