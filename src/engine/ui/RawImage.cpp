#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"

namespace Pelorin {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>();
  t.Field("_uvMin", &RawImage::_uvMin).Field("_uvMax", &RawImage::_uvMax);
}

void RawImage::Populate(UiDrawContext& context, const Rect& rect) {
  if (_texture) context.AddQuad(rect, GetDrawnColor(), _texture, _uvMin, _uvMax);
}

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::RawImage);
