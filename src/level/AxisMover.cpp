/*
 * Steps the entity every frame, scaled by frame time.
 */
#include "level/AxisMover.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AxisMover);

namespace pelorin::game {

void AxisMover::OnFrameTick() {
  // Axis (0, 0, 2) at speed 3 moves 3 units in 0.5 s.
  if (canMove) GetTransform().Translate(_axis * _speed * GetEngine().GetTime().DeltaTime());
}

}  // namespace pelorin::game
