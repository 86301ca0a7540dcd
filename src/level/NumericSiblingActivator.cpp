/*
 * Switches all direct children off and then the wanted number on, working from a list of handles
 * so that children destroyed on the way are skipped.
 */
#include "level/NumericSiblingActivator.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::NumericSiblingActivator);

namespace pelorin::game {

void NumericSiblingActivator::ActiveChildrenCount(std::int32_t count) {
  // Switching a child runs its callbacks, which may rearrange the children: work on handles taken first.
  std::vector<engine::Ref<engine::Entity>> children;
  for (engine::Transform* child : GetTransform().Children()) children.emplace_back(&child->GetEntity());
  const auto total = static_cast<std::int32_t>(children.size());
  const std::int32_t shown = std::clamp(count, 0, total);
  for (const auto& child : children)
    if (child) child->SetActive(false);
  for (std::int32_t i = 0; i < shown; ++i) {
    // With 4 children and a count of 2, counting from the top shows indices 0 and 1, from the
    // bottom 3 and 2. The clamp above keeps the index within the list.
    const auto& child = children[static_cast<std::size_t>(_isFromTopToBottom ? i : total - 1 - i)];
    if (child) child->SetActive(true);
  }
}

}  // namespace pelorin::game
