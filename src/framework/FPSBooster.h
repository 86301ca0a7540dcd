#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace Qorra::Utilities {

/// Sets the application's target frame rate before its first frame tick.
class FPSBooster : public Pelorin::Behaviour {
 public:
  static void Reflect(Pelorin::TypeBuilder<FPSBooster>& t) { t.Field("_desiredFPS", &FPSBooster::_desiredFPS); }

  void OnStart() override;

  std::int32_t _desiredFPS = 60;  ///< frames per second
};

}  // namespace Qorra::Utilities
