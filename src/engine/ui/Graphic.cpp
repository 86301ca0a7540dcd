#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace Pelorin {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Field("_color", &Graphic::_color).Field("_raycastTarget", &Graphic::_raycastTarget);
}

RectTransform* Graphic::GetRectTransform() const { return GetEntity().GetComponent<RectTransform>(); }

}  // namespace Pelorin
