#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace pelorin::engine {

/// Where a bitmap went in the atlas.
struct AtlasSlot {
  TexturePtr page;
  Vector2 uvMin{0.0f};
  Vector2 uvMax{0.0f};
};

/// Coverage bitmaps packed into alpha-mask texture pages, shelf by shelf. A full page is left as it is
/// and a new one started, so slots handed out earlier stay valid.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024) : _pageSize(pageSize) {}

  /// Copies a w x h coverage bitmap (rows top to bottom, one byte each) into a page. Bitmaps larger than
  /// a page are refused with an empty slot.
  AtlasSlot Add(int width, int height, const std::uint8_t* coverage, int stride);

  int PageSize() const { return _pageSize; }
  std::size_t PageCount() const { return _pages.size(); }

 private:
  void NewPage();

  static constexpr int kPadding = 1;
  int _pageSize;
  std::vector<TexturePtr> _pages;
  int _cursorX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace pelorin::engine
