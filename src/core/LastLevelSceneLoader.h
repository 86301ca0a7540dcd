#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace Qorra::Gameplay {

/// The start scene's loader: sends the two start events, then a tenth of a second later (real time)
/// loads the level played last.
class LastLevelSceneLoader : public Pelorin::Behaviour {
 public:
  void OnStart() override;

  static void Reflect(Pelorin::TypeBuilder<LastLevelSceneLoader>&) {}
};

}  // namespace Qorra::Gameplay
