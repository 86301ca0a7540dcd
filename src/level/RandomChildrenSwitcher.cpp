#include "level/RandomChildrenSwitcher.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomChildrenSwitcher);

namespace pelorin::game {

void RandomChildrenSwitcher::OnStart() {
  std::vector<engine::Ref<engine::Entity>> children;
  for (engine::Transform* child : GetTransform().Children()) children.emplace_back(&child->GetEntity());
  // Drawn before anything is hidden, so a failed draw leaves the children alone.
  const engine::Ref<engine::Entity> chosen = EnumerableSugar::GetRandomElement(children);
  for (const auto& child : children)
    if (child) child->SetActive(false);
  if (chosen) chosen->SetActive(true);
  _activeEntity = chosen;
}

}  // namespace pelorin::game
