/*
 * Decides whether an entity may take input by searching it and its ancestors for a locked group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Entity.h"

namespace pelorin::engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  PELORIN_FIELD(t, _alpha);
  PELORIN_FIELD(t, _interactable);
  PELORIN_FIELD(t, _blocksRaycasts);
}

bool CanvasGroup::IsInteractableAt(const Entity& entity) {
  // One enabled, locked group is enough to refuse, so an inner group can't unlock what an outer
  // one locks.
  for (const Transform* t = &entity.GetTransform(); t; t = t->GetParent()) {
    for (const auto& c : t->GetEntity().Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get());
          group && group->IsActiveAndEnabled() && !group->_interactable)
        return false;
  }
  return true;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::CanvasGroup);
