#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace pelorin::engine {

void GlyphAtlas::NewPage() {
  auto page = std::make_shared<Texture>(_pageSize, _pageSize);
  // White with no coverage: the renderer takes colour from the quad and coverage from alpha.
  auto& px = page->Pixels();
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
  _pages.push_back(std::move(page));
  _cursorX = kPadding;
  _shelfY = kPadding;
  _shelfHeight = 0;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage, int stride) {
  if (width <= 0 || height <= 0 || width + 2 * kPadding > _pageSize || height + 2 * kPadding > _pageSize) return {};
  if (_pages.empty()) NewPage();
  if (_cursorX + width + kPadding > _pageSize) {
    _shelfY += _shelfHeight + kPadding;
    _cursorX = kPadding;
    _shelfHeight = 0;
  }
  if (_shelfY + height + kPadding > _pageSize) NewPage();

  Texture& page = *_pages.back();
  auto& px = page.Pixels();
  // Pages keep rows bottom to top; the bitmap's first row is its top.
  for (int r = 0; r < height; ++r) {
    const int row = _shelfY + (height - 1 - r);
    std::uint8_t* dst = px.data() + (static_cast<std::size_t>(row) * _pageSize + _cursorX) * 4;
    const std::uint8_t* src = coverage + static_cast<std::size_t>(r) * stride;
    for (int c = 0; c < width; ++c) dst[c * 4 + 3] = src[c];
  }
  page.MarkChanged();

  const float s = 1.0f / static_cast<float>(_pageSize);
  AtlasSlot slot{_pages.back(), Vector2(_cursorX, _shelfY) * s, Vector2(_cursorX + width, _shelfY + height) * s};
  _cursorX += width + kPadding;
  _shelfHeight = std::max(_shelfHeight, height);
  return slot;
}

}  // namespace pelorin::engine
