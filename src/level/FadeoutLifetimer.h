#pragma once
#include "engine/assets/Reflection.h"
#include "engine/routine/Routine.h"
#include "level/Lifetimer.h"

namespace pelorin::game {

/// A lifetimer that fades the interface graphic on its entity out before the kill: from
/// `startFadeoutTime` after its start (scaled time) to the end of the drawn lifetime. An immortal one
/// (lifetime (0, 0)) does not fade either, and an entity without a graphic just dies.
class FadeoutLifetimer : public Lifetimer {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<FadeoutLifetimer>& t) {
    t.Base<Lifetimer>();
    PELORIN_FIELD(t, startFadeoutTime);
  }

  /// Seconds after the start at which the fade begins.
  float startFadeoutTime = 0.5f;

 private:
  engine::Routine FadeOut();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FadeoutLifetimer, "Qorra.Common.FadeoutLifetimer");
