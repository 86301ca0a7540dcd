/*
 * Draws one textured quad over the whole rect, with a texture set in code winning over the named
 * sprite, and draws nothing when neither gives one.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>();
  PELORIN_FIELD(t, _sprite);
  PELORIN_FIELD(t, _uvMin);
  PELORIN_FIELD(t, _uvMax);
}

void RawImage::Populate(UiDrawContext& context, const Rect& rect) {
  if (!_texture && _sprite && _spriteLoaded != _sprite.name) {
    if (UiSystem* ui = UiSystem::Of(GetEngine())) {
      _spriteTexture = ui->FindTexture(_sprite.name);
      // Remembered even if the lookup gave no texture, so a missing image isn't searched for at
      // every draw.
      _spriteLoaded = _sprite.name;
    }
  }
  const TexturePtr& texture = (_texture || !_sprite) ? _texture : _spriteTexture;
  if (texture) context.AddQuad(rect, GetDrawnColor(), texture, _uvMin, _uvMax);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::RawImage);
