#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// The start scene's loader: sends the two start events, then a tenth of a second later (real time)
/// loads the level played last.
class LastLevelSceneLoader : public engine::Behaviour {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<LastLevelSceneLoader>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LastLevelSceneLoader, "Qorra.Gameplay.LastLevelSceneLoader");
