#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"

namespace pelorin::engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>();
  PELORIN_FIELD(t, _uvMin);
  PELORIN_FIELD(t, _uvMax);
}

void RawImage::Populate(UiDrawContext& context, const Rect& rect) {
  if (_texture) context.AddQuad(rect, GetDrawnColor(), _texture, _uvMin, _uvMax);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::RawImage);
