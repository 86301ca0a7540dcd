#include "player/HookTarget.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Player::HookTarget);

namespace Player {

void HookTarget::Reflect(Pelorin::TypeBuilder<HookTarget>& t) { t.Field("_type", &HookTarget::_type); }

void HookTarget::OnCreate() { MoveToHookTargetLayer(); }

void HookTarget::OnValidate() { MoveToHookTargetLayer(); }

void HookTarget::MoveToHookTargetLayer() {
  const auto* settings = Qorra::Utilities::SettingsFacade::gameData();
  if (!settings) return;
  if (GetEntity().GetLayer() != settings->HookTargetLayerID)
    Qorra::Utilities::GameplaySugar::SetLayerRecursively(&GetEntity(), settings->HookTargetLayerID);
}

}  // namespace Player
