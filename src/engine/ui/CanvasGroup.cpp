#include "engine/ui/CanvasGroup.h"

#include "engine/core/Entity.h"

namespace Pelorin {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("_alpha", &CanvasGroup::_alpha).Field("_interactable", &CanvasGroup::_interactable);
  t.Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::IsInteractableAt(const Entity& entity) {
  for (const Transform* t = &entity.GetTransform(); t; t = t->GetParent()) {
    for (const auto& c : t->GetEntity().Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->IsActiveAndEnabled() && !group->_interactable)
        return false;
  }
  return true;
}

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::CanvasGroup);
