#include "ui/SafeZoneOffsetY.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SafeZoneOffsetY);

namespace pelorin::game {

void SafeZoneOffsetY::OnStart() {
  const engine::UiSystem* ui = engine::UiSystem::Of(GetEngine());
  if (!ui) return;
  // Both come from the interface's last layout, so a screen it has not measured yet counts as whole.
  if (ui->GetSafeArea().Height() >= ui->GetScreenSize().y) return;
  const CoreSettings* settings = SettingsFacade::coreData();
  if (!settings) return;
  engine::Transform& transform = GetTransform();
  engine::Vector3 position = transform.GetPosition();
  position.y += static_cast<float>(settings->safeZoneOffset);
  transform.SetPosition(position);
}

}  // namespace pelorin::game
