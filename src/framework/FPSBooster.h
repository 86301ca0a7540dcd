#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Sets the application's target frame rate before its first frame tick.
class FPSBooster : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<FPSBooster>& t) { PELORIN_FIELD(t, _desiredFPS); }

  void OnStart() override;

  std::int32_t _desiredFPS = 60;  ///< frames per second
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FPSBooster, "Qorra.Utilities.FPSBooster");
