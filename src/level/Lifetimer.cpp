/*
 * Draws a lifetime at each enabling and schedules a self-kill after it; enabling again adds
 * another kill beside the earlier one.
 */
#include "level/Lifetimer.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/QMath.h"
#include "level/HealthSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Lifetimer);

namespace pelorin::game {

void Lifetimer::OnEnable() {
  if (!IsMortal()) return;
  _calculatedLifetime = QMath::Random(lifetime.min, lifetime.max);
  HealthSugar::KillSelf(&GetEntity(), _calculatedLifetime);
}

}  // namespace pelorin::game
