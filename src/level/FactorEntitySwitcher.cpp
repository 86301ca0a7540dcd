/*
 * Maps a factor to one child index each frame and switches the recorded children so that only that
 * one is active.
 */
#include "level/FactorEntitySwitcher.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FactorEntitySwitcher);

namespace pelorin::game {

void FactorEntitySwitcher::OnStart() {
  // Cleared first so that a repeated start would not list the children twice.
  _children.clear();
  for (engine::Transform* child : GetTransform().Children()) _children.emplace_back(&child->GetEntity());
}

void FactorEntitySwitcher::OnFrameTick() {
  if (_children.empty()) return;
  const auto last = static_cast<double>(_children.size() - 1);
  // Clamped as a double: a huge or NaN factor must not overflow the index.
  const double wanted = std::floor(static_cast<double>(factor) * static_cast<double>(_children.size()));
  // With four children, a factor of 0.5 gives index 2, while 1.0 gives 4 and is clamped to 3. NaN
  // shows the first child. A destroyed child keeps its slot, so nothing is shown while its index
  // is chosen.
  const auto shown = static_cast<std::size_t>(std::isnan(wanted) ? 0.0 : std::clamp(wanted, 0.0, last));
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (const engine::Ref<engine::Entity> child = _children[i]; child && child->IsActiveSelf() != (i == shown))
      child->SetActive(i == shown);
}

}  // namespace pelorin::game
