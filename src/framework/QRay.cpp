#include "framework/QRay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "framework/utilities/QRay.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::QRay);

namespace pelorin::game {

void QRay::OnPhysicsTick() {
  if (_checkFramesDelay >= 0.0f) {
    // A real remainder, so a delay of 0 gives NaN, which is never 0: such a ray never casts.
    const double frame = static_cast<double>(GetEngine().GetTime().FrameCount());
    if (std::fmod(frame, static_cast<double>(_checkFramesDelay)) != 0.0) return;
  }
  _hit = utilities::QRay::GetForwardHit(GetTransform(), _distance, _layer);
  _is = _hit.has_value();
}

}  // namespace pelorin::game
