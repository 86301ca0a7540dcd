/*
 * Hands the current player's transform to the camera at start and on validation, not on every
 * frame.
 */
#include "presentation/CameraPlayerAutoFollow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/CommonGameplayFacade.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CameraPlayerAutoFollow);

namespace pelorin::game {

void CameraPlayerAutoFollow::UpdateCameraTarget() {
  auto* camera = Get<engine::VirtualCamera>();
  Player* player = CommonGameplayFacade::_player();
  if (!camera || !engine::IsPresent(player)) return;
  // A flag that is off leaves the camera's existing target as it is; it doesn't clear it.
  if (_follow) camera->SetFollow(&player->GetTransform());
  if (_lookAt) camera->SetLookAt(&player->GetTransform());
}

}  // namespace pelorin::game
