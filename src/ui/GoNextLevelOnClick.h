#pragma once
#include "engine/assets/Reflection.h"
#include "ui/FinishScreenSceneLoader.h"

namespace pelorin::game {

/// The finish window's way to the next level: the level's next number (on the last level, the same
/// level or one of the loop range).
class GoNextLevelOnClick : public FinishScreenSceneLoader {
 public:
  /// Loads level Level.GetNextSceneNumber() through the scene loader; without a level in the scene
  /// nothing loads, with an error line.
  static void LoadNextLevel();

  static void Reflect(engine::TypeBuilder<GoNextLevelOnClick>& t) { t.Base<FinishScreenSceneLoader>(); }

 protected:
  void LoadScene() override { LoadNextLevel(); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GoNextLevelOnClick, "Qorra.UI.GoNextLevelOnClick");
