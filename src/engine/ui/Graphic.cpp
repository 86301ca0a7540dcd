#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace Pelorin {

RectTransform* Graphic::GetRectTransform() const { return GetEntity().GetComponent<RectTransform>(); }

}  // namespace Pelorin
