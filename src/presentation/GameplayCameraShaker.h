#pragma once
#include <memory>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "presentation/CameraShaker.h"

namespace pelorin::game {

class GameStateMachine;

/// Shakes the camera when the level is won (`_winShake`) or lost (`_loseShake`).
class GameplayCameraShaker : public CameraShaker {
 public:
  /// Subscribes to the scene's machine, the first time it is enabled.
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<GameplayCameraShaker>& t) {
    PELORIN_FIELD(t, _winShake);
    PELORIN_FIELD(t, _loseShake);
  }

  /// Shake profiles by name (resources/settings); none shakes nothing.
  engine::AssetRef<ShakeProfile> _winShake;
  engine::AssetRef<ShakeProfile> _loseShake;

 private:
  void Play(const engine::AssetRef<ShakeProfile>& profile, std::unique_ptr<ShakeProfile>& loaded);

  engine::Ref<GameStateMachine> _gsm;
  std::unique_ptr<ShakeProfile> _loadedWin;
  std::unique_ptr<ShakeProfile> _loadedLose;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GameplayCameraShaker, "GameplayCameraShaker");
