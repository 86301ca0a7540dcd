#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"

namespace Pelorin {

void RawImage::Populate(UiDrawContext& context, const Rect& rect) {
  if (_texture) context.AddQuad(rect, GetDrawnColor(), _texture, _uvMin, _uvMax);
}

}  // namespace Pelorin
