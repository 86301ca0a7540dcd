#pragma once
#include "engine/assets/Reflection.h"
#include "ui/FinishScreenSceneLoader.h"

namespace pelorin::game {

/// The finish window's replay: the scene loader reloads the scene being played.
class ReloadCurrentLevelOnClick : public FinishScreenSceneLoader {
 public:
  static void Reflect(engine::TypeBuilder<ReloadCurrentLevelOnClick>& t) { t.Base<FinishScreenSceneLoader>(); }

 protected:
  void LoadScene() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ReloadCurrentLevelOnClick, "Qorra.UI.ReloadCurrentLevelOnClick");
