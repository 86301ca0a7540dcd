#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// One dot of a dot row: shows its filled or its empty body, and punches the body it switches to once
/// its first 0.1 s of game time are over.
class Dot : public SmartScript {
 public:
  /// Game time after the first frame tick during which a change does not punch, seconds.
  static constexpr double kPunchGrace = 0.1;

  /// Shows the filled body for true, the empty one for false, then punches the one shown.
  void IsFilled(bool value);

  void OnStart() override;

  static void Reflect(engine::TypeBuilder<Dot>& t) {
    PELORIN_FIELD(t, _onBody);
    PELORIN_FIELD(t, _offBody);
  }

  /// The filled look.
  engine::Ref<engine::Entity> _onBody;
  /// The empty look.
  engine::Ref<engine::Entity> _offBody;

 private:
  /// Game time of the first frame tick, seconds (0 until then).
  double _timeSinceStart = 0.0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Dot, "Qorra.UI.Dot");
