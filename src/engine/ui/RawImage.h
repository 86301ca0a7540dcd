#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace pelorin::engine {

/// A texture shown as it is: pixels or a render target a camera draws into (a minimap, a portrait).
class RawImage : public Graphic {
 public:
  /// A texture set in code (a render target); none draws the sprite.
  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  /// The image of the resources that files name (resources/images/<name>.png).
  const AssetRef<Texture>& GetSprite() const { return _sprite; }
  void SetSprite(AssetRef<Texture> sprite) { _sprite = std::move(sprite); }
  /// The part of the texture shown, in texture fractions.
  Vector2 GetUvMin() const { return _uvMin; }
  Vector2 GetUvMax() const { return _uvMax; }
  void SetUvRect(Vector2 min, Vector2 max) {
    _uvMin = min;
    _uvMax = max;
  }

  /// Nothing is drawn without a texture.
  void Populate(UiDrawContext& context, const Rect& rect) override;

  static void Reflect(TypeBuilder<RawImage>& t);

 private:
  TexturePtr _texture;
  AssetRef<Texture> _sprite;
  TexturePtr _spriteTexture;
  std::string _spriteLoaded;
  /// Texture fractions.
  Vector2 _uvMin{0.0f};
  Vector2 _uvMax{1.0f};
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::RawImage, "Pelorin.RawImage");
