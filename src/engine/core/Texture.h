#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// An image the renderer can sample: either pixels held on the CPU (RGBA8, rows bottom to top) that the
/// renderer uploads when `version` changes, or a render target a camera draws into.
class Texture {
 public:
  /// Files name images by their name in resources/images ("coin" is resources/images/coin.png).
  static constexpr const char* kAssetFolder = "images";

  Texture(int width, int height, bool renderTarget = false)
      : _width(width), _height(height), _renderTarget(renderTarget) {
    if (!renderTarget) _pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsRenderTarget() const { return _renderTarget; }
  /// Whether a render target also keeps a depth texture.
  bool HasDepth() const { return _depth; }
  void SetDepth(bool depth) { _depth = depth; }

  /// RGBA8 pixels, rows bottom to top; call MarkChanged after writing them.
  std::vector<std::uint8_t>& Pixels() { return _pixels; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  void MarkChanged() { ++_version; }
  std::uint64_t Version() const { return _version; }

 private:
  int _width;
  int _height;
  bool _renderTarget;
  bool _depth = false;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Texture, "Pelorin.Texture");
