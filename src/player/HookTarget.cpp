/*
 * Puts an entity and its children on the hook-target layer from the game settings, both at
 * creation and at validation.
 */
#include "player/HookTarget.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::HookTarget);

namespace pelorin::game {

void HookTarget::Reflect(engine::TypeBuilder<HookTarget>& t) { PELORIN_FIELD(t, _type); }

void HookTarget::OnCreate() { MoveToHookTargetLayer(); }

void HookTarget::OnValidate() { MoveToHookTargetLayer(); }

void HookTarget::MoveToHookTargetLayer() {
  const auto* settings = SettingsFacade::gameData();
  // Without settings there is no layer number to apply, so the entity keeps the layer it has.
  if (!settings) return;
  if (GetEntity().GetLayer() != settings->HookTargetLayerID)
    GameplaySugar::SetLayerRecursively(&GetEntity(), settings->HookTargetLayerID);
}

}  // namespace pelorin::game
