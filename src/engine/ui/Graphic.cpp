/*
 * Lists the reflected fields of a graphic and finds its rect transform; the tint is not among
 * them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace pelorin::engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  PELORIN_FIELD(t, _color);
  PELORIN_FIELD(t, _raycastTarget);
}

RectTransform* Graphic::GetRectTransform() const { return GetEntity().GetComponent<RectTransform>(); }

}  // namespace pelorin::engine
